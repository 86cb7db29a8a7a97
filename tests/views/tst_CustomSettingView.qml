import QtQuick
import QtTest
import Lens.Views
import Lens.Views.Controls
import Lens.Views.Settings
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    Component {
        id: pageComponent

        CustomSettingView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "CustomSettingView"
        when: windowShown

        function init() {
            Bench.reset();
        }

        function createPage(lens) {
            Bench.setLens(lens);
            App.connectLens(true);
            tryCompare(App, "connect_state", ConnectStates.CONNECT_COMPLETE, 5000);
            App.selected_menu = MenuIds.CSW_CBT_SETTING;
            const page = createTemporaryObject(pageComponent, top);
            verify(page);
            verify(waitForItemPolished(page));
            return page;
        }

        function rowsShown(page) {
            const rows = [];
            for (let position = 0; position <= 3; ++position) {
                const row = findChild(page, "positionRow_" + position);
                if (row && row.visible)
                    rows.push(position);
            }
            return rows;
        }

        function test_rowsFollowTheLens_data() {
            return [{
                    "tag": "switch with three positions",
                    "lens": {
                        "settingSupport": 0x02
                    },
                    "explanation": true,
                    "rows": [1, 2, 3]
                }, {
                    "tag": "switch with two positions",
                    "lens": {
                        "settingSupport": 0x02,
                        "customSwitchStateCount": 2
                    },
                    "explanation": true,
                    "rows": [1, 2]
                }, {
                    "tag": "switch without positions",
                    "lens": {
                        "settingSupport": 0x02,
                        "customSwitchStateCount": 0
                    },
                    "explanation": true,
                    "rows": []
                }, {
                    "tag": "button only",
                    "lens": {
                        "settingSupport": 0x01
                    },
                    "explanation": false,
                    "rows": [0]
                }, {
                    "tag": "both: the switch's rows",
                    "lens": {
                        "settingSupport": 0x03
                    },
                    "explanation": true,
                    "rows": [1, 2, 3]
                }, {
                    "tag": "neither",
                    "lens": {
                        "settingSupport": 0x04
                    },
                    "explanation": false,
                    "rows": []
                }];
        }

        function test_rowsFollowTheLens(data) {
            const page = createPage(data.lens);
            compare(findChild(page, "switchExplanation").visible, data.explanation);
            compare(rowsShown(page), data.rows);
            verify(findChild(page, "returnButton").visible);
        }

        function test_eachPositionHasItsTitleAndIcon_data() {
            return [{
                    "tag": "custom button",
                    "lens": {
                        "settingSupport": 0x01
                    },
                    "position": 0,
                    "title": qsTrId("Home_LabelFocusSetButton"),
                    "icon": "icon_custom_button"
                }, {
                    "tag": "position 1",
                    "lens": {},
                    "position": 1,
                    "title": qsTrId("Common_Custom1"),
                    "icon": "icon_switch_3type_up"
                }, {
                    "tag": "position 2",
                    "lens": {},
                    "position": 2,
                    "title": qsTrId("Common_Custom2"),
                    "icon": "icon_switch_3type_middle"
                }, {
                    "tag": "position 3",
                    "lens": {},
                    "position": 3,
                    "title": qsTrId("Common_Custom3"),
                    "icon": "icon_switch_3type_low"
                }];
        }

        function test_eachPositionHasItsTitleAndIcon(data) {
            const page = createPage(data.lens);
            const row = findChild(page, "positionRow_" + data.position);
            verify(row);
            compare(findChild(row, "positionTitle").text, data.title);
            compare(findChild(row, "positionIcon").source, Theme.image(data.icon));
        }

        function test_titleOfAnyOtherPosition() {
            compare(CustomSettingRows.title(5), "CUSTOM 5");
            compare(CustomSettingRows.icon(5), "icon_switch_3type_up");
        }

        // A position holding a function the lens does not support shows no function text.
        function test_unsupportedFunctionShowsNoText() {
            Bench.setSettings({
                    "buttonFunctions": [5, 2, 9, 4]
                });
            const page = createPage({
                    "buttonFunctions": [0, 2, 4, 5]
                });
            const supported = findChild(findChild(page, "positionRow_1"), "functionText");
            verify(supported.visible);
            compare(supported.text, App.buttonFunctionLabel(1, true));
            const unsupported = findChild(page, "positionRow_2");
            verify(findChild(unsupported, "changeButton").visible);
            verify(findChild(unsupported, "positionIcon").visible);
            compare(findChild(unsupported, "functionText").visible, false);
        }

        function test_changeOpensTheEditorAndReturnGoesHome() {
            const page = createPage({});
            Bench.clearReceivedFrames();
            mouseClick(findChild(findChild(page, "positionRow_2"), "changeButton"));
            compare(App.popup.show_popup, true);
            compare(App.popup.popup_id, PopupIds.FunctionSelect);
            compare(App.popup.sw_id, 2);
            App.popup.show_popup = false;
            mouseClick(findChild(page, "returnButton"));
            compare(App.selected_menu, MenuIds.HOME);
            wait(100);
            compare(Bench.receivedCommands(), []);
        }
    }
}
