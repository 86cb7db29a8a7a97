import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    EditorTestCase {
        name: "ButtonFunctionSelectPage1View"
        container: top

        function test_rowsFollowTheLensesSupport_data() {
            return [{
                    "tag": "every function",
                    "functions": allFunctions,
                    "rows": [5, 2, 7, 22, 23, 13, 0]
                }, {
                    "tag": "the ring switch only as long press",
                    "functions": [0, 1, 2, 3, 4, 5, 6, 7, 12, 22, 23],
                    "rows": [5, 2, 7, 22, 23, 0]
                }, {
                    "tag": "AF limit only as click",
                    "functions": [0, 2, 4, 5, 13],
                    "rows": [5, 2, 13, 0]
                }, {
                    "tag": "AF/MF only as long press, no unused",
                    "functions": [1, 5, 7, 22],
                    "rows": [5, 7, 22]
                }, {
                    "tag": "none of the rows",
                    "functions": [8, 9, 10, 16],
                    "rows": []
                }];
        }

        function test_rowsFollowTheLensesSupport(data) {
            const root = openEditor(1, holding(1, 9), {
                    "buttonFunctions": data.functions
                });
            compare(rowsShown(root), data.rows);
            verify(find(popup(root), "backButton").visible);
        }

        function test_eachPositionHasItsTitle_data() {
            return [{
                    "tag": "custom button",
                    "position": 0,
                    "title": qsTrId("Home_LabelFocusSetButton")
                }, {
                    "tag": "position 1",
                    "position": 1,
                    "title": qsTrId("Common_Custom1")
                }, {
                    "tag": "position 3",
                    "position": 3,
                    "title": qsTrId("Common_Custom3")
                }];
        }

        function test_eachPositionHasItsTitle(data) {
            const root = openEditor(data.position, holding(data.position, 5));
            compare(find(popup(root), "positionTitle").text, data.title);
        }

        // The row that stands for the function held goes on with it, whichever variant it is.
        function test_theRowOfTheFunctionHeldGoesOnWithoutAWrite_data() {
            return [{
                    "tag": "AF limit by click, the AF-limit row",
                    "held": 4,
                    "row": 7
                }, {
                    "tag": "AF limit while pressed, the AF-limit row",
                    "held": 6,
                    "row": 7
                }, {
                    "tag": "AF/MF by long press, the AF/MF row",
                    "held": 1,
                    "row": 2
                }, {
                    "tag": "ring switch by long press, the ring row",
                    "held": 12,
                    "row": 13
                }, {
                    "tag": "focus hold, its row",
                    "held": 5,
                    "row": 5
                }, {
                    "tag": "A-B focus time, its row",
                    "held": 23,
                    "row": 23
                }];
        }

        function test_theRowOfTheFunctionHeldGoesOnWithoutAWrite(data) {
            const root = openEditor(2, holding(2, data.held));
            select(root, data.row);
            compare(App.popup.page_index, 1);
            compare(App.popup.select_bt_func_id, data.held);
            verify(find(popup(root), "section"));
            compareWrites([]);
            compare(App.lens_setting.bt_func[2], data.held);
        }

        // Any other row writes its own code, the family's first variant, and goes on once the
        // lens took it.
        function test_anotherRowWritesItsCodeThenShowsTheSecondPage_data() {
            return [{
                    "tag": "focus hold L-Fn2 to focus hold",
                    "held": 10,
                    "row": 5,
                    "written": "052:05",
                    "section": "focusHoldSection"
                }, {
                    "tag": "AF/MF by long press to the ring switch",
                    "held": 1,
                    "row": 13,
                    "written": "052:0D",
                    "section": "operationSection"
                }, {
                    "tag": "a code of no row to the AF/MF switch",
                    "held": 16,
                    "row": 2,
                    "written": "052:02",
                    "section": "operationSection"
                }, {
                    "tag": "focus preset to AF limit",
                    "held": 8,
                    "row": 7,
                    "written": "052:07",
                    "section": "afLimitOperationSection"
                }, {
                    "tag": "focus hold to no function",
                    "held": 5,
                    "row": 0,
                    "written": "052:00",
                    "section": "noSection"
                }];
        }

        function test_anotherRowWritesItsCodeThenShowsTheSecondPage(data) {
            const root = openEditor(2, holding(2, data.held));
            Bench.addFault("held");
            const writesBefore = Bench.receivedWrites().length;
            select(root, data.row);
            // The first page stays until the lens has answered.
            tryVerify(() => Bench.receivedWrites().length === writesBefore + 1, 3000);
            compare(App.popup.page_index, 0);
            verify(find(popup(root), "functionRow_" + data.row));
            Bench.releaseHeldReplies();
            tryCompare(App.popup, "page_index", 1, 3000);
            compare(App.popup.select_bt_func_id, data.row);
            verify(find(popup(root), data.section).visible);
            compareWrites([data.written]);
            compare(Bench.settingsByte(0x052), data.row);
        }

        function test_refusedWriteLeavesTheFirstPageAndPutsTheFunctionBack() {
            const root = openEditor(1, holding(1, 2));
            Bench.addRefusal(0x85);
            select(root, 13);
            answerMessage(root, "Common_LensError");
            compare(App.popup.page_index, 0);
            compare(App.popup.select_bt_func_id, 2);
            compare(App.lens_setting.bt_func[1], 2);
            compare(Bench.settingsByte(0x051), 2);
            verify(find(popup(root), "functionRow_13").visible);
            // The page below shows the function the lens holds.
            compare(find(find(page(root), "positionRow_1"), "functionText").text, App.buttonFunctionLabel(1, true));
            verify(App.buttonFunctionLabel(1, true).startsWith(App.button_item.function_labels[2]));
            // The next choice is made as before.
            select(root, 13);
            tryCompare(App.popup, "page_index", 1, 3000);
            compareWrites(["051:0D", "051:0D"]);
        }

        // While a write is out the lock layer lies over the popup: neither a second Select nor a
        // Back reaches the editor until the lens has answered.
        function test_theLockLayerHoldsEveryClickWhileAWriteIsOut() {
            const root = openEditor(1, holding(1, 9));
            Bench.addFault("held");
            select(root, 13);
            verify(find(root, "lockLayer").visible);
            compare(find(root, "popupLayer").enabled, false);
            mouseClick(find(find(popup(root), "functionRow_2"), "selectButton"));
            mouseClick(find(popup(root), "backButton"));
            releaseAfterWrites(1);
            tryCompare(App.popup, "page_index", 1, 3000);
            verify(App.popup.show_popup);
            compare(find(root, "lockLayer").visible, false);
            compareWrites(["051:0D"]);

            // Back on the second page, twice while its write is out: one chain.
            Bench.addFault("held");
            clickItem(popup(root), "backButton");
            verify(find(root, "lockLayer").visible);
            mouseClick(find(popup(root), "backButton"));
            releaseAfterWrites(2);
            tryCompare(App.popup, "page_index", 0, 3000);
            compareWrites(["051:0D", "051:09"]);
            verify(App.popup.show_popup);
        }

        function test_helpAndWebIconsOfEveryRowButNoFunction() {
            const root = openEditor(1, holding(1, 9));
            for (const code of [5, 2, 7, 22, 23, 13]) {
                const row = find(popup(root), "functionRow_" + code);
                clickItem(row, "helpIcon");
                compare(App.message.tooltip_type, MessageTypes.ButtonFunction);
                compare(App.message.func_id, code);
                compare(App.message.sw_id, 1);
                closeTooltip(root);
                verify(find(row, "webIcon").visible);
            }
            clickItem(find(popup(root), "functionRow_7"), "webIcon");
            clickItem(find(popup(root), "functionRow_13"), "webIcon");
            compare(Bench.openedAddresses, ["https://example.com/help/af-limit", "https://example.com/help/ring-function"]);
            const unused = find(popup(root), "functionRow_0");
            compare(find(unused, "helpIcon").visible, false);
            compare(find(unused, "webIcon").visible, false);
            compareWrites([]);
        }

        // The focus starts on the first row's Select, Tab goes from row to row through Select, help
        // and web, each named by its function, and Space on a help icon shows the function's tooltip.
        function test_keyboardReachesEachRowsButtonsByTheirNames() {
            const root = openEditor(1, holding(1, 9));
            const codes = rowsShown(root);
            const expected = [];
            for (const code of codes) {
                const label = App.button_item.function_labels[code];
                expected.push(qsTrId("Accessible_ButtonFor").arg(qsTrId("ButtonSelect_Select")).arg(label));
                if (code !== 0)
                    expected.push(qsTrId("Accessible_ButtonFor").arg(qsTrId("Accessible_Help")).arg(label), qsTrId("Accessible_ButtonFor").arg(qsTrId("Accessible_WebHelp")).arg(label));
            }
            tryVerify(() => Bench.accessibleNode(top.Window.activeFocusItem).name === expected[0], 3000, "the first Select has the focus");
            const names = [expected[0]];
            while (names.length < expected.length) {
                keyClick(Qt.Key_Tab);
                names.push(Bench.accessibleNode(top.Window.activeFocusItem).name);
            }
            compare(names, expected);
            compare(new Set(names).size, names.length);
            // Back to the help icon of the second row.
            const help = find(find(popup(root), "functionRow_" + codes[1]), "helpIcon");
            while (top.Window.activeFocusItem !== help)
                keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Space);
            tryCompare(App.message, "show_message", true);
            compare(App.message.func_id, codes[1]);
            closeTooltip(root);
            compareWrites([]);
        }

        function test_backClosesWithoutWriting() {
            const root = openEditor(3, holding(3, 9));
            clickItem(popup(root), "backButton");
            compare(App.popup.show_popup, false);
            compare(findChild(root, "popupLayer").item, null);
            compareWrites([]);
        }
    }
}
