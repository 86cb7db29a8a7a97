import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Views.Settings
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    Component {
        id: rowComponent

        SettingRowFrame {
            width: 600
        }
    }

    ScreenTestCase {
        name: "RingSettingView"
        container: top

        function openPage(support, settings) {
            return startWith({
                    "settingSupport": support
                }, settings ?? {}, MenuIds.RING_SETTING);
        }

        function test_rowsFollowWhatTheLensSupports_data() {
            return [{
                    "tag": "direction and response",
                    "support": 0x18,
                    "direction": true,
                    "response": true
                }, {
                    "tag": "direction only",
                    "support": 0x08,
                    "direction": true,
                    "response": false
                }, {
                    "tag": "response only",
                    "support": 0x10,
                    "direction": false,
                    "response": true
                }, {
                    "tag": "neither, only the angle",
                    "support": 0x24,
                    "direction": false,
                    "response": false
                }];
        }

        function test_rowsFollowWhatTheLensSupports(data) {
            const root = openPage(data.support);
            const area = page(root);
            compare(find(area, "directionRow").visible, data.direction);
            compare(find(area, "responseRow").visible, data.response);
            const back = find(area, "returnButton");
            const rowsAbove = (data.direction ? 1 : 0) + (data.response ? 1 : 0);
            if (rowsAbove === 0)
                // Alone at the top of the page: the page's padding and the button's margin.
                compare(back.mapToItem(area, 0, 0).y, 10 + 20 + 5);
            else
                verify(back.mapToItem(area, 0, 0).y > 10 + 20 + 5 + 60 * rowsAbove);
        }

        function test_valuesShowTheLensSettings() {
            const root = openPage(0x38, {
                    "direction": 1,
                    "ringResponse": 1,
                    "ringAngle": 2
                });
            const area = page(root);
            compare(find(find(area, "directionRow"), "rowValue").text, qsTrId("Home_RingReverse"));
            compare(find(find(area, "responseRow"), "rowValue").text, qsTrId("Home_RingResponseLinear") + "  /  " + qsTrId("Home_RingAngleSetting") + ": 270");
        }

        // The row follows a written and a refused change without the page being opened again.
        function test_directionValueFollowsWritesAndReverts() {
            const root = openPage(0x18);
            const value = find(find(page(root), "directionRow"), "rowValue");
            compare(value.text, qsTrId("Home_RingDefault"));
            clickItem(find(page(root), "directionRow"), "changeButton");
            clickItem(popup(root), "directionReverse");
            compareWrites(["001:01"]);
            compare(value.text, qsTrId("Home_RingReverse"));
            Bench.addRefusal(0x85);
            clickItem(popup(root), "directionDefault");
            tryCompare(App.message, "show_message", true);
            compare(value.text, qsTrId("Home_RingDefault"));
            answerMessage(root, "Common_LensError");
            compare(value.text, qsTrId("Home_RingReverse"));
            compare(Bench.settingsByte(0x001), 1);
        }

        function test_changeOpensItsPopup_data() {
            return [{
                    "tag": "direction",
                    "row": "directionRow",
                    "popup": PopupIds.RingDirection,
                    "shows": "directionChoices"
                }, {
                    "tag": "response",
                    "row": "responseRow",
                    "popup": PopupIds.RingResponse,
                    "shows": "responseLinear"
                }];
        }

        function test_changeOpensItsPopup(data) {
            const root = openPage(0x38);
            clickItem(find(page(root), data.row), "changeButton");
            compare(App.popup.show_popup, true);
            compare(App.popup.popup_id, data.popup);
            compare(App.popup.sw_id, -1);
            verify(find(popup(root), data.shows).visible);
            clickItem(popup(root), "popupReturnButton");
            compare(App.popup.show_popup, false);
            compareWrites([]);
        }

        // A long title wraps within its 140 and makes the row taller; it is never cut.
        function test_longTitleWrapsAndGrowsTheRow() {
            const shortRow = createTemporaryObject(rowComponent, top, {
                    "title": "Short"
                });
            const longRow = createTemporaryObject(rowComponent, top, {
                    "title": "A setting whose name is much longer than its column is wide"
                });
            const title = find(longRow, "rowTitle");
            tryCompare(title, "width", 140);
            tryVerify(() => title.lineCount > 2);
            compare(title.truncated, false);
            tryVerify(() => longRow.height > shortRow.height + 20);
            verify(find(longRow, "changeButton").width <= 60);
        }

        function test_returnOpensHomeAndWritesNothing() {
            const root = openPage(0x18);
            clickItem(page(root), "returnButton");
            compare(App.selected_menu, MenuIds.HOME);
            compareWrites([]);
        }
    }
}
