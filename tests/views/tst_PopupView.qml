import QtQuick
import QtTest
import Lens.Views
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    Component {
        id: rootComponent

        RootView {
            anchors.fill: parent
        }
    }

    ViewTestCase {
        name: "PopupView"

        function test_closingRemovesTheDimmingLayer() {
            Bench.setSetting("showStartPage", true);
            const root = createTemporaryObject(rootComponent, top);
            const layer = findChild(root, "popupLayer");
            compare(layer.item, null);
            App.popup.show_popup = true;
            verify(layer.item);
            verify(root.contentBlurred);
            App.popup.show_popup = false;
            compare(layer.item, null);
            verify(!root.contentBlurred);
        }

        function test_leavingTheConnectionClosesThePopup() {
            Bench.setSetting("showStartPage", true);
            const root = createTemporaryObject(rootComponent, top);
            connectLens();
            App.popup.show_popup = true;
            verify(findChild(root, "popupLayer").item);
            App.connect_state = ConnectStates.NOT_CONNECT;
            compare(findChild(root, "popupLayer").item, null);
        }
    }

    // A write without an answer may or may not have reached the lens: once its message is
    // answered and the lens read back, the popup the user is on shows what the lens holds,
    // whatever the popup showed or kept before.
    EditorTestCase {
        name: "PopupViewAfterReadBack"
        container: top

        // The ring page's popup of `row` on a lens of `mount`.
        function openRingPopup(row, settings, mount) {
            const root = startWith({
                    "mount": mount ?? MountTypes.SonyE,
                    "settingSupport": 0x38
                }, settings, MenuIds.RING_SETTING);
            clickItem(find(page(root), row), "changeButton");
            verify(popup(root));
            return root;
        }

        function openAdjustmentPopup() {
            const root = startWith({
                    "settingSupport": 0x80
                }, {}, MenuIds.ADJUSTMENT);
            clickItem(find(page(root), "pintoRow"), "changeButton");
            verify(popup(root));
            return root;
        }

        function functionName(root) {
            return find(popup(root), "functionName").text;
        }

        function sectionShown(root) {
            const section = find(popup(root), "section").item;
            verify(section);
            return section.objectName === "" ? section.children[0].objectName : section.objectName;
        }

        // Each popup with one edit of the user's: `old` is what the lens held before, `edited`
        // what the edit wrote; `holds` reads it from the lens, `check` looks at the popup (on the
        // editor's first page, Select on the row of the function held goes on without a write).
        function popups() {
            return [{
                    "tag": "editor, first page: Select on another function",
                    "open": () => openEditor(0, holding(0, 5)),
                    "edit": root => select(root, 22),
                    "old": 5,
                    "edited": 22,
                    "holds": () => Bench.settingsByte(0x050),
                    "check": (root, held) => {
                        compare(App.popup.page_index, 0);
                        Bench.clearReceivedFrames();
                        select(root, held);
                        tryCompare(App.popup, "page_index", 1, 3000);
                        compareWrites([]);
                        compare(functionName(root), App.button_item.function_labels[held]);
                    }
                }, {
                    "tag": "editor, second page: Back",
                    "open": () => {
                        const root = openEditor(1, holding(1, 22));
                        select(root, 5);
                        tryCompare(App.popup, "page_index", 1, 3000);
                        return root;
                    },
                    "edit": root => clickItem(popup(root), "backButton"),
                    "old": 5,
                    "edited": 22,
                    "holds": () => Bench.settingsByte(0x051),
                    "check": (root, held) => {
                        compare(App.popup.page_index, 1);
                        compare(functionName(root), App.button_item.function_labels[held]);
                        compare(sectionShown(root), held === 22 ? "focusTimeSection" : "focusHoldSection");
                    }
                }, {
                    "tag": "AF-limit picker",
                    "open": () => openSecondPage(1, 7, holding(1, 7, {
                                    "afLimitPresets": [[0, 9], [0, 3], [4, 9], [2, 9]]
                                })),
                    "edit": root => choose(find(popup(root), "nearPicker"), 3),
                    "old": 2,
                    "edited": 3,
                    "holds": () => Bench.settingsByte(0x0E0) & 0x0F,
                    "check": (root, held) => {
                        const picker = find(popup(root), "nearPicker");
                        compare(picker.currentIndex, held);
                        compare(picker.displayText, App.basic_info.limitPositionsNear[held].name);
                    }
                }, {
                    "tag": "focus-time digit",
                    "open": () => openSecondPage(0, 22, holding(0, 22, {
                                    "focusTimes": [35]
                                })),
                    "edit": root => clickItem(find(popup(root), "unitsDigit"), "upButton"),
                    "old": 3,
                    "edited": 4,
                    "holds": () => Math.floor(Bench.settingsByte(0x120) % 100 / 10),
                    "check": (root, held) => compare(find(find(popup(root), "unitsDigit"), "digit").text, String(held))
                }, {
                    "tag": "ring direction",
                    "open": () => openRingPopup("directionRow", {
                                "direction": 0
                            }),
                    "edit": root => clickItem(popup(root), "directionReverse"),
                    "old": 0,
                    "edited": 1,
                    "holds": () => Bench.settingsByte(0x001),
                    "check": (root, held) => {
                        compare(find(popup(root), "directionDefault").checked, held === 0);
                        compare(find(popup(root), "directionReverse").checked, held === 1);
                    }
                }, {
                    "tag": "follow-the-camera box",
                    "open": () => openRingPopup("directionRow", {
                                "direction": 0
                            }, MountTypes.NikonZ),
                    "edit": root => clickItem(popup(root), "followCamera"),
                    "old": 0,
                    "edited": 2,
                    "holds": () => Bench.settingsByte(0x001),
                    "check": (root, held) => compare(find(popup(root), "followCamera").checked, held === 2)
                }, {
                    "tag": "ring angle",
                    "open": () => openRingPopup("responseRow", {
                                "ringResponse": 1,
                                "ringAngle": 1
                            }),
                    "edit": root => clickItem(popup(root), "angle2"),
                    "old": 1,
                    "edited": 2,
                    "holds": () => Bench.settingsByte(0x003),
                    "check": (root, held) => compare([0, 1, 2, 3].map(index => find(popup(root), "angle" + index).marked), [0, 1, 2, 3].map(index => index === held))
                }, {
                    "tag": "AF fine-adjustment slider",
                    "open": () => openAdjustmentPopup(),
                    "edit": root => {
                        find(popup(root), "pintoSlider").forceActiveFocus();
                        keyClick(Qt.Key_Right);
                    },
                    "old": 0,
                    "edited": 1,
                    "holds": () => Bench.settingsByte(0x013),
                    "check": (root, held) => {
                        compare(find(popup(root), "pintoSlider").value, held);
                        compare(find(popup(root), "pintoValue").text, String(held));
                    }
                }];
        }

        // Every popup, once with a lens that took the write ("silent": its reply was lost) and
        // once with one that did not (an error frame in place of the reply).
        function test_thePopupShowsWhatTheLensHolds_data() {
            const rows = [];
            for (const shown of popups()) {
                rows.push(Object.assign({}, shown, {
                            "tag": shown.tag + ", taken",
                            "fault": "silent",
                            "taken": true
                        }));
                rows.push(Object.assign({}, shown, {
                            "tag": shown.tag + ", not taken",
                            "fault": "errorReply",
                            "taken": false
                        }));
            }
            return rows;
        }

        function test_thePopupShowsWhatTheLensHolds(data) {
            const root = data.open();
            compare(data.holds(), data.old);
            Bench.addFault(data.fault);
            data.edit(root);
            // A reply that never comes is waited for to its time-out.
            tryCompare(App.message, "show_message", true, 10000);
            answerMessage(root, "Common_LensCommunicationError");
            // The lens is read back before the lock is let go.
            tryCompare(App, "lock", false, 5000);
            const held = data.taken ? data.edited : data.old;
            compare(data.holds(), held);
            verify(App.popup.show_popup);
            data.check(root, held);
        }
    }

    // The popups' controls driven by the keys alone, over the whole window.
    // A screen reader hears a popup open as a dialog named by its title, and a section of it as
    // a group named by the section's title, as the focus moves in; each title is read once.
    EditorTestCase {
        name: "PopupViewNames"
        container: top

        function ringPopup(id) {
            const root = startWith({
                    "settingSupport": 0x38
                }, {}, MenuIds.RING_SETTING);
            App.popup.showPopup(id, -1);
            return root;
        }

        // The item under `item` that a screen reader reads as `role`.
        function itemOfRole(item, role) {
            if (Bench.accessibleNode(item).role === role)
                return item;
            for (let i = 0; i < item.children.length; ++i) {
                const found = itemOfRole(item.children[i], role);
                if (found)
                    return found;
            }
            return null;
        }

        function test_aPopupIsADialogOfItsTitle_data() {
            return [{
                    "tag": "ring direction",
                    "open": () => ringPopup(PopupIds.RingDirection),
                    "title": "RingSetting_RingDirection",
                    "groups": []
                }, {
                    "tag": "ring response",
                    "open": () => ringPopup(PopupIds.RingResponse),
                    "title": "RingSetting_RingResponse",
                    "groups": ["RingSetting_RingAngle"]
                }, {
                    "tag": "AF fine adjustment",
                    "open": () => {
                        const root = startWith({
                                "settingSupport": 0x80
                            }, {}, MenuIds.ADJUSTMENT);
                        App.popup.showPopup(PopupIds.AdjustmentPinto, -1);
                        return root;
                    },
                    "title": "Adjustment_AfRevision",
                    "groups": []
                }, {
                    "tag": "functions",
                    "open": () => openEditor(2, holding(2, 4)),
                    "title": "Common_Custom2",
                    "groups": []
                }, {
                    "tag": "AF limit",
                    "open": () => openSecondPage(2, 7, holding(2, 4)),
                    "title": "Common_Custom2",
                    "groups": ["ButtonSelect_AFLimitRange", "ButtonSelect_FSBOperationMethod"]
                }, {
                    "tag": "focus time",
                    "open": () => openSecondPage(2, 22, holding(2, 22)),
                    "title": "Common_Custom2",
                    "groups": ["ButtonSelect_FocusTime"]
                }];
        }

        function test_aPopupIsADialogOfItsTitle(data) {
            const shown = popup(data.open());
            waitForRendering(shown);
            const nodes = Bench.accessibleNodes(shown);
            compare(nodes.filter(node => node.role === Accessible.Dialog).map(node => node.name), [qsTrId(data.title)]);
            compare(nodes.filter(node => node.role === Accessible.Grouping).map(node => node.name), data.groups.map(key => qsTrId(key)));
            for (const key of [data.title].concat(data.groups))
                compare(nodes.filter(node => node.name === qsTrId(key)).length, 1, qsTrId(key) + " is read once");
            const dialog = itemOfRole(shown, Accessible.Dialog);
            compare(Bench.accessibleNodes(dialog).length, nodes.length - 1, "all of the popup lies in the dialog");
            tryVerify(() => Bench.accessibleNodes(dialog).some(node => node.focused), 3000, "the focus is in the dialog");
        }
    }

    EditorTestCase {
        name: "PopupViewKeys"
        container: top

        // A key that changes the value locks the window while the lens takes it; the focus frame
        // stays on the control through the write and after it.
        function test_theFocusFrameStaysThroughTheWrite_data() {
            return [{
                    "tag": "radio button",
                    "popup": PopupIds.RingDirection,
                    "support": 0x18,
                    "tabStop": "directionDefault",
                    "control": "directionReverse",
                    "keys": [Qt.Key_Down, Qt.Key_Space],
                    "writes": ["001:01", "001:01"]
                }, {
                    "tag": "slider",
                    "popup": PopupIds.AdjustmentPinto,
                    "support": 0x80,
                    "control": "pintoSlider",
                    "keys": [Qt.Key_Right, Qt.Key_Right],
                    "writes": ["013:01", "013:02"]
                }, {
                    "tag": "picker",
                    "control": "nearPicker",
                    "keys": [Qt.Key_Down, Qt.Key_Down],
                    "writes": ["010:31", "010:32"]
                }];
        }

        function test_theFocusFrameStaysThroughTheWrite(data) {
            let root;
            if (data.popup === undefined) {
                root = openSecondPage(0, 7, holding(0, 4, {
                            "afLimitPresets": [[0, 3]]
                        }));
                Bench.clearReceivedFrames();
            } else {
                root = startWith({
                        "settingSupport": data.support
                    }, {}, MenuIds.HOME);
                App.popup.showPopup(data.popup, -1);
            }
            const control = find(popup(root), data.control);
            const tabStop = find(popup(root), data.tabStop ?? data.control);
            tabTo(tabStop);
            verify(framed(top, tabStop), "framed before the first key");
            keyClick(data.keys[0]);
            compareWrites(data.writes.slice(0, 1));
            verify(control.activeFocus);
            verify(framed(top, control), "framed after the first write");
            keyClick(data.keys[1]);
            compareWrites(data.writes);
            verify(framed(top, control), "framed after the second write");
        }
    }
}
