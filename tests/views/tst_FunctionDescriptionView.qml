import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Views.Settings
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    ScreenTestCase {
        name: "FunctionDescriptionView"
        container: top

        readonly property var customOrder: [5, 2, 4, 22, 23, 13, 0]
        readonly property var ringOrder: [0, 1]

        function openPage(lens, defaults) {
            return startWith(lens, {}, MenuIds.FUNCTION_DESCRIPTION, defaults);
        }

        function entry(root, type, id) {
            return findChild(page(root), "entry_" + type + "_" + id);
        }

        // The ids of a section's entries, top to bottom.
        function entries(root, type, order) {
            const shown = order.map(id => entry(root, type, id)).filter(item => item !== null && item.visible);
            shown.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y);
            return shown.map(item => item.function_id);
        }

        function clickHelp(root, type, id) {
            const item = entry(root, type, id);
            verify(item);
            clickItem(item, "entryHelp");
            tryCompare(App.message, "show_message", true);
        }

        function test_sectionsFollowTheLens_data() {
            return [{
                    "tag": "switch and button with every function",
                    "lens": {
                        "settingSupport": 0x03,
                        "buttonFunctions": [0, 1, 2, 3, 4, 5, 6, 7, 10, 12, 13, 22, 23]
                    },
                    "custom": [5, 2, 4, 22, 23, 13, 0],
                    "ring": null,
                    "adjust": null
                }, {
                    "tag": "button alone with two functions",
                    "lens": {
                        "settingSupport": 0x01,
                        "buttonFunctions": [2, 9]
                    },
                    "custom": [2],
                    "ring": null,
                    "adjust": null
                }, {
                    "tag": "nothing to set",
                    "lens": {
                        "settingSupport": 0x00,
                        "buttonFunctions": [2, 5]
                    },
                    "custom": null,
                    "ring": null,
                    "adjust": null
                }, {
                    "tag": "only the ring angle",
                    "lens": {
                        "settingSupport": 0x20
                    },
                    "custom": null,
                    "ring": [],
                    "adjust": null
                }, {
                    "tag": "direction and response",
                    "lens": {
                        "settingSupport": 0x18
                    },
                    "custom": null,
                    "ring": [0, 1],
                    "adjust": null
                }, {
                    "tag": "response and a visible adjustment",
                    "lens": {
                        "settingSupport": 0x90
                    },
                    "defaults": {
                        "visibleAFCustomize": true
                    },
                    "custom": null,
                    "ring": [1],
                    "adjust": [0]
                }, {
                    "tag": "adjustment hidden by the user default",
                    "lens": {
                        "settingSupport": 0x80
                    },
                    "custom": null,
                    "ring": null,
                    "adjust": null
                }];
        }

        function test_sectionsFollowTheLens(data) {
            const root = openPage(data.lens, data.defaults);
            const area = page(root);
            compare(find(area, "customSection").visible, data.custom !== null);
            compare(find(area, "ringSection").visible, data.ring !== null);
            compare(find(area, "adjustSection").visible, data.adjust !== null);
            if (data.custom !== null)
                compare(entries(root, FunctionTypes.CUSTOM, customOrder), data.custom);
            if (data.ring !== null)
                compare(entries(root, FunctionTypes.RING, ringOrder), data.ring);
            if (data.adjust !== null)
                compare(entries(root, FunctionTypes.ADJUST, [0]), data.adjust);
        }

        function test_entriesAreOneHeightAndUnusedHasNoHelp() {
            const root = openPage({
                    "settingSupport": 0x03,
                    "buttonFunctions": [0, 5]
                });
            const none = entry(root, FunctionTypes.CUSTOM, 0);
            compare(find(none, "entryLabel").text, qsTrId("ButtonSelect_FunctionUnused"));
            compare(find(none, "entryHelp").visible, false);
            const hold = entry(root, FunctionTypes.CUSTOM, 5);
            verify(find(hold, "entryHelp").visible);
            compare([none.height, hold.height], [32, 32]);
            compare(find(hold, "entryLabel").maximumLineCount, 2);
        }

        function test_buttonFunctionHelpIsTheFunctionsTooltip() {
            const root = openPage({
                    "settingSupport": 0x03,
                    "buttonFunctions": [2, 5]
                });
            clickHelp(root, FunctionTypes.CUSTOM, 2);
            compare(App.message.tooltip_type, MessageTypes.ButtonFunction);
            compare(App.message.func_id, 2);
            compare(App.message.sw_id, App.popup.sw_id);
            compare(find(messagePanel(root), "tooltipTitle").text, qsTrId("ButtonSelect_FunctionAfMfSwitch"));
            closeTooltip(root);
        }

        // Either way the panel shows the first two choices with what each does.
        function test_ringDirectionHelpShowsTheSameRowsOnEveryMount_data() {
            return [{
                    "tag": "Sony E",
                    "mount": MountTypes.SonyE,
                    "explanation": "RingSetting_RingDirectionExplanation"
                }, {
                    "tag": "Nikon Z",
                    "mount": MountTypes.NikonZ,
                    "explanation": "RingSetting_RingDirectionExplanationForZ"
                }];
        }

        function test_ringDirectionHelpShowsTheSameRowsOnEveryMount(data) {
            const root = openPage({
                    "settingSupport": 0x18,
                    "mount": data.mount
                });
            clickHelp(root, FunctionTypes.RING, 0);
            const panel = messagePanel(root);
            compare(find(panel, "tooltipTitle").text, qsTrId("Home_RingDirectionSetting"));
            compare(find(panel, "tooltipExplanation").text, qsTrId(data.explanation));
            const rows = [1, 2, 3, 4].map(n => find(panel, "tooltipRow" + n)).filter(row => row.visible);
            compare(rows.map(row => find(row, "rowLabel").text), [qsTrId("RingSetting_RingDirectionDefault"), qsTrId("RingSetting_RingDirectionReverse")]);
            compare(rows.map(row => find(row, "rowDescription").text), [qsTrId("RingSetting_RingDirectionExplanationDescription1"), qsTrId("RingSetting_RingDirectionExplanationDescription2")]);
            closeTooltip(root);
        }

        function test_adjustmentHelpIsItsExplanation() {
            const root = openPage({
                    "settingSupport": 0x80,
                    "mount": MountTypes.FujiX
                }, {
                    "visibleAFCustomize": true
                });
            clickHelp(root, FunctionTypes.ADJUST, 0);
            compare(App.message.tooltip_type, MessageTypes.TooltipDefault);
            compare(App.message.title, qsTrId("Adjustment_AfRevision"));
            compare(App.message.message, App.adjust_item.explanation(0));
            compare([App.message.label1, App.message.label2, App.message.desc1, App.message.desc2], ["", "", "", ""]);
            closeTooltip(root);
        }

        function test_onlineHelpLinkUnderlinesUnderThePointerAndOpens() {
            const root = openPage({
                    "settingSupport": 0x18
                });
            const link = find(page(root), "onlineHelpLink");
            const underline = find(link, "onlineHelpUnderline");
            compare(underline.color, Theme.mainAreaBackground);
            mouseMove(link, link.width / 2, link.height / 2);
            tryCompare(underline, "color", Theme.linkBlue);
            mouseMove(page(root), 5, 5);
            tryCompare(underline, "color", Theme.mainAreaBackground);
            mouseClick(link);
            compare(Bench.openedAddresses, ["https://example.com/help/functions"]);
            compareWrites([]);
        }
    }
}
