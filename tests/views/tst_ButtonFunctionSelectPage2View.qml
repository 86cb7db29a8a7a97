import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    EditorTestCase {
        name: "ButtonFunctionSelectPage2View"
        container: top

        // The section shown, by its name, or "noSection".
        function sectionShown(root) {
            const section = find(popup(root), "section").item;
            verify(section);
            return section.objectName === "" ? section.children[0].objectName : section.objectName;
        }

        // Which options show as chosen: a hidden one never does.
        function checkedOptions(root, names) {
            return names.map(name => {
                    const option = find(popup(root), name);
                    return option.visible && option.checked;
                });
        }

        // Back from the second page, by the keys or a click, gives the focus to the Select of
        // the row that opened it, on the first page built anew: also when Back wrote the position's
        // old function, of another row, back.
        function test_backGivesTheFocusToTheRowThatOpenedThePage_data() {
            return [{
                    "tag": "Escape",
                    "close": [Qt.Key_Escape]
                }, {
                    "tag": "Back by Return",
                    "close": ["backButton", Qt.Key_Return]
                }, {
                    "tag": "Back by a click",
                    "close": ["backButton"],
                    "click": true
                }];
        }

        function test_backGivesTheFocusToTheRowThatOpenedThePage(data) {
            const root = openEditor(1, holding(1, 5));
            const focused = () => top.Window.activeFocusItem;
            tabTo(find(find(popup(root), "functionRow_7"), "selectButton"));
            keyClick(Qt.Key_Return);
            tryCompare(App.popup, "page_index", 1, 3000);
            tryCompare(App, "lock", false, 3000);
            for (const step of data.close) {
                if (typeof step !== "string")
                    keyClick(step);
                else if (data.click)
                    clickItem(popup(root), step);
                else
                    tabTo(find(popup(root), step));
            }
            tryCompare(App.popup, "page_index", 0, 3000);
            const opener = find(find(popup(root), "functionRow_7"), "selectButton");
            tryVerify(() => focused() === opener, 3000, "the row's Select has the focus, not " + focused().objectName);
            compare(App.lens_setting.bt_func[1], 5);
        }

        function test_theSectionFollowsTheChosenFunction_data() {
            return [{
                    "tag": "AF/MF by click",
                    "held": 2,
                    "row": 2,
                    "section": "operationSection"
                }, {
                    "tag": "ring switch by long press",
                    "held": 12,
                    "row": 13,
                    "section": "operationSection"
                }, {
                    "tag": "focus hold with L-Fn2 supported",
                    "held": 5,
                    "row": 5,
                    "section": "focusHoldSection"
                }, {
                    "tag": "focus hold without L-Fn2",
                    "held": 5,
                    "row": 5,
                    "functions": [0, 2, 5, 7, 13, 22, 23],
                    "section": "noSection"
                }, {
                    "tag": "focus preset time",
                    "held": 22,
                    "row": 22,
                    "section": "focusTimeSection"
                }, {
                    "tag": "A-B focus time",
                    "held": 23,
                    "row": 23,
                    "section": "focusTimeSection"
                }, {
                    "tag": "AF limit while released",
                    "held": 7,
                    "row": 7,
                    "section": "afLimitRangeRow"
                }, {
                    "tag": "no function",
                    "held": 0,
                    "row": 0,
                    "section": "noSection"
                }];
        }

        function test_theSectionFollowsTheChosenFunction(data) {
            const lens = data.functions ? {
                "buttonFunctions": data.functions
            } : {};
            const root = openSecondPage(1, data.row, holding(1, data.held), lens);
            compare(sectionShown(root), data.section);
            compare(find(popup(root), "functionName").text, App.button_item.function_labels[data.held]);
            const icons = data.held !== 0;
            compare(find(popup(root), "helpIcon").visible, icons);
            compare(find(popup(root), "webIcon").visible, icons);
            if (data.section === "noSection")
                compare(find(popup(root), "noSection").height, 60);
            if (data.section === "afLimitRangeRow") {
                const range = find(popup(root), "afLimitRangeRow");
                const operation = find(popup(root), "afLimitOperationSection");
                verify(range.mapToItem(null, 0, 0).y < operation.mapToItem(null, 0, 0).y);
            }
            compareWrites([]);
        }

        // Each other option writes its code and keeps the page as it is.
        function test_theOperationPickersWriteTheirCodes_data() {
            return [{
                    "tag": "AF/MF switch",
                    "held": 2,
                    "row": 2,
                    "options": ["clickOption", "longPressOption"],
                    "codes": [2, 1]
                }, {
                    "tag": "focus-ring switch",
                    "held": 13,
                    "row": 13,
                    "options": ["clickOption", "longPressOption"],
                    "codes": [13, 12]
                }, {
                    "tag": "focus hold",
                    "held": 5,
                    "row": 5,
                    "options": ["lfn1Option", "lfn2Option"],
                    "codes": [5, 10]
                }, {
                    "tag": "AF limit",
                    "held": 7,
                    "row": 7,
                    "options": ["whileReleaseOption", "whilePressOption", "clickOption", "longPressOption"],
                    "codes": [7, 6, 4, 3]
                }];
        }

        function test_theOperationPickersWriteTheirCodes(data) {
            const root = openSecondPage(3, data.row, holding(3, data.held));
            const section = sectionShown(root);
            compare(checkedOptions(root, data.options), data.codes.map(code => code === data.held));
            const written = [];
            for (const index of [...data.options.keys()].reverse()) {
                clickItem(popup(root), data.options[index]);
                written.push("053:" + data.codes[index].toString(16).toUpperCase().padStart(2, "0"));
                compareWrites(written);
                compare(checkedOptions(root, data.options), data.codes.map(code => code === data.codes[index]));
                compare(sectionShown(root), section);
                compare(App.popup.select_bt_func_id, data.held);
                compare(find(popup(root), "functionName").text, App.button_item.function_labels[data.held]);
            }
            // The option already chosen changes nothing.
            clickItem(popup(root), data.options[0]);
            compareWrites(written);
            compare(Bench.settingsByte(0x053), data.codes[0]);
        }

        function test_theAFLimitOptionsFollowTheLensesSupport_data() {
            return [{
                    "tag": "all four",
                    "functions": allFunctions,
                    "held": 4,
                    "shown": [true, true, true, true],
                    "checked": [false, false, true, false]
                }, {
                    "tag": "no while pressed",
                    "functions": [0, 3, 4, 7],
                    "held": 4,
                    "shown": [true, false, true, true],
                    "checked": [false, false, true, false]
                }, {
                    "tag": "holding the hidden while pressed",
                    "functions": [0, 3, 4, 7],
                    "held": 6,
                    "shown": [true, false, true, true],
                    "checked": [false, false, false, false]
                }, {
                    "tag": "while released alone",
                    "functions": [7],
                    "held": 7,
                    "shown": [true, false, false, false],
                    "checked": [true, false, false, false]
                }];
        }

        function test_theAFLimitOptionsFollowTheLensesSupport(data) {
            const root = openSecondPage(1, 7, holding(1, data.held), {
                    "buttonFunctions": data.functions
                });
            const names = ["whileReleaseOption", "whilePressOption", "clickOption", "longPressOption"];
            compare(names.map(name => find(popup(root), name).visible), data.shown);
            compare(checkedOptions(root, names), data.checked);
        }

        function test_aRefusedVariantShowsTheOldOneAfterOk() {
            const root = openSecondPage(2, 13, holding(2, 13));
            Bench.addRefusal(0x83);
            clickItem(popup(root), "longPressOption");
            answerMessage(root, "Connect_CameraConnectionStatusError");
            compare(checkedOptions(root, ["clickOption", "longPressOption"]), [true, false]);
            compare(App.popup.page_index, 1);
            compare(Bench.settingsByte(0x052), 13);
        }

        // The picture of the position: a two-position switch has pictures of its own.
        function test_theHeaderShowsThePositionsPicture_data() {
            return [{
                    "tag": "custom button",
                    "position": 0,
                    "positions": 3,
                    "title": "Home_LabelFocusSetButton",
                    "icon": "icon_custom_button"
                }, {
                    "tag": "upper of two",
                    "position": 1,
                    "positions": 2,
                    "title": "Common_Custom1",
                    "icon": "icon_switch_2type_up"
                }, {
                    "tag": "lower of two",
                    "position": 2,
                    "positions": 2,
                    "title": "Common_Custom2",
                    "icon": "icon_switch_2type_low"
                }, {
                    "tag": "middle of three",
                    "position": 2,
                    "positions": 3,
                    "title": "Common_Custom2",
                    "icon": "icon_switch_3type_middle"
                }, {
                    "tag": "lowest of three",
                    "position": 3,
                    "positions": 3,
                    "title": "Common_Custom3",
                    "icon": "icon_switch_3type_low"
                }];
        }

        function test_theHeaderShowsThePositionsPicture(data) {
            const root = openSecondPage(data.position, 2, holding(data.position, 2), {
                    "customSwitchStateCount": data.positions
                });
            compare(String(find(popup(root), "headerIcon").source), Theme.image(data.icon));
            compare(find(popup(root), "positionTitle").text, qsTrId(data.title));
        }

        function test_theHeaderIconsShowTheTooltipAndTheHelpPage() {
            const root = openSecondPage(2, 22, holding(2, 22));
            clickItem(popup(root), "helpIcon");
            compare(App.message.tooltip_type, MessageTypes.ButtonFunction);
            compare([App.message.sw_id, App.message.func_id], [2, 22]);
            closeTooltip(root);
            clickItem(popup(root), "webIcon");
            compare(Bench.openedAddresses, ["https://example.com/help/focus-preset"]);
            compareWrites([]);
        }

        function test_returnKeepsWhatWasWrittenAndCloses() {
            const root = openSecondPage(1, 2, holding(1, 2));
            clickItem(popup(root), "longPressOption");
            compareWrites(["051:01"]);
            clickItem(popup(root), "popupReturnButton");
            compare(App.popup.show_popup, false);
            compareWrites(["051:01"]);
            compare(Bench.settingsByte(0x051), 1);
        }

        // Back writes the range (under an AF-limit function), then the time (under a focus-time
        // function), then the function, as they were when the editor opened, and shows the first page.
        function test_backWritesTheSavedValuesInOrder_data() {
            return [{
                    "tag": "AF limit: range and variant changed",
                    "position": 1,
                    "held": 4,
                    "row": 7,
                    "changes": root => {
                        choose(find(popup(root), "nearPicker"), 3);
                        compareWrites(["0E0:93"]);
                        clickItem(popup(root), "longPressOption");
                    },
                    "changed": ["0E0:93", "051:03"],
                    "restored": ["0E0:92", "051:04"]
                }, {
                    "tag": "AF limit to focus time with a new time",
                    "position": 0,
                    "held": 3,
                    "row": 22,
                    "changes": root => clickItem(find(popup(root), "unitsDigit"), "upButton"),
                    "changed": ["050:16", "120:2D 00"],
                    "restored": ["120:23 00", "050:03"]
                }, {
                    "tag": "focus time to AF limit with a new range",
                    "position": 0,
                    "held": 22,
                    "row": 7,
                    "changes": root => choose(find(popup(root), "farPicker"), 0),
                    "changed": ["050:07", "010:10"],
                    "restored": ["010:92", "050:16"]
                }, {
                    "tag": "nothing changed",
                    "position": 2,
                    "held": 13,
                    "row": 13,
                    "changes": root => {},
                    "changed": [],
                    "restored": []
                }];
        }

        function test_backWritesTheSavedValuesInOrder(data) {
            const root = openEditor(data.position, holding(data.position, data.held, {
                        "afLimitPresets": [[2, 9], [0, 3], [4, 9], [2, 9]],
                        "focusTimes": [35, 35, 35, 35]
                    }));
            select(root, data.row);
            tryCompare(App.popup, "page_index", 1, 3000);
            data.changes(root);
            compareWrites(data.changed);
            clickItem(popup(root), "backButton");
            tryCompare(App.popup, "page_index", 0, 3000);
            compareWrites(data.changed.concat(data.restored));
            verify(App.popup.show_popup);
            compare(App.popup.select_bt_func_id, data.held);
            verify(find(popup(root), "functionRow_" + data.row).visible);
            compare(Bench.settingsByte(0x050 + data.position), data.held);
        }

        function test_aRefusedRestoreStopsTheChainOnTheSecondPage() {
            const root = openEditor(0, holding(0, 3, {
                        "focusTimes": [35]
                    }));
            select(root, 22);
            tryCompare(App.popup, "page_index", 1, 3000);
            clickItem(find(popup(root), "tenthsDigit"), "upButton");
            compareWrites(["050:16", "120:24 00"]);
            Bench.addRefusal(0x85);
            clickItem(popup(root), "backButton");
            answerMessage(root, "Common_LensError");
            compare(App.popup.page_index, 1);
            compare(find(find(popup(root), "tenthsDigit"), "digit").text, "6");
            compareWrites(["050:16", "120:24 00", "120:23 00"]);
            compare(Bench.settingsByte(0x050), 22);
        }

        function digits(root) {
            return ["tensDigit", "unitsDigit", "tenthsDigit"].map(name => find(find(popup(root), name), "digit").text);
        }

        function test_theTensShowOnlyWhereTheLensReachesThem_data() {
            return [{
                    "tag": "longest 9.9 s",
                    "longest": 9,
                    "tens": false
                }, {
                    "tag": "longest 10 s",
                    "longest": 10,
                    "tens": true
                }];
        }

        function test_theTensShowOnlyWhereTheLensReachesThem(data) {
            const root = openSecondPage(2, 22, holding(2, 22, {
                        "focusTimes": [0, 0, 57]
                    }), {
                    "longestFocusTime": data.longest
                });
            compare(find(popup(root), "tensDigit").visible, data.tens);
            compare(digits(root), ["0", "5", "7"]);
        }

        // A screen reader tells the six steps apart by the digit's place and hears the digit each
        // changes; Space on one steps it.
        function test_theStepsAreNamedByTheirDigit() {
            const root = openSecondPage(2, 22, holding(2, 22, {
                        "focusTimes": [0, 0, 57]
                    }), {
                    "longestFocusTime": 10
                });
            tryCompare(App, "lock", false, 3000);
            const names = [];
            const named = (step, place, digit) => qsTrId("Accessible_StepNow").arg(qsTrId("Accessible_ButtonFor").arg(qsTrId(step)).arg(qsTrId(place))).arg(digit);
            for (const [digit, place, value] of [["tensDigit", "Accessible_FocusTimeTens", 0], ["unitsDigit", "Accessible_FocusTimeUnits", 5], ["tenthsDigit", "Accessible_FocusTimeTenths", 7]])
                for (const [button, step] of [["upButton", "Accessible_FocusTimeUp"], ["downButton", "Accessible_FocusTimeDown"]]) {
                    const name = Bench.accessibleNode(find(find(popup(root), digit), button)).name;
                    compare(name, named(step, place, value));
                    names.push(name);
                }
            compare(new Set(names).size, 6);
            const up = find(find(popup(root), "tenthsDigit"), "upButton");
            while (top.Window.activeFocusItem !== up)
                keyClick(Qt.Key_Tab);
            keyClick(Qt.Key_Space);
            tryCompare(find(find(popup(root), "tenthsDigit"), "digit"), "text", "8");
            compare(Bench.accessibleNode(up).name, named("Accessible_FocusTimeUp", "Accessible_FocusTimeTenths", 8));
        }

        // Every press writes the whole time of the position, also where its digit stays; the
        // digits never carry.
        function test_theDigitsStepWithoutCarryingAndWriteOnEveryPress_data() {
            return [{
                    "tag": "tenths up from 9",
                    "time": 99,
                    "digit": "tenthsDigit",
                    "button": "upButton",
                    "digits": ["0", "9", "9"],
                    "written": "63 00",
                    "secondWrite": "63 00"
                }, {
                    "tag": "tenths down from 0",
                    "time": 30,
                    "digit": "tenthsDigit",
                    "button": "downButton",
                    "digits": ["0", "3", "0"],
                    "written": "1E 00",
                    "secondWrite": "1E 00"
                }, {
                    "tag": "seconds up from 9",
                    "time": 95,
                    "digit": "unitsDigit",
                    "button": "upButton",
                    "digits": ["0", "9", "5"],
                    "written": "5F 00",
                    "secondWrite": "5F 00"
                }, {
                    "tag": "seconds down from 0",
                    "time": 105,
                    "digit": "unitsDigit",
                    "button": "downButton",
                    "digits": ["1", "0", "5"],
                    "written": "69 00",
                    "secondWrite": "69 00"
                }, {
                    "tag": "tens up at the lens's longest",
                    "time": 300,
                    "digit": "tensDigit",
                    "button": "upButton",
                    "digits": ["3", "0", "0"],
                    "written": "2C 01",
                    "secondWrite": "2C 01"
                }, {
                    "tag": "tens up below it",
                    "time": 215,
                    "digit": "tensDigit",
                    "button": "upButton",
                    "digits": ["3", "1", "5"],
                    "written": "3B 01",
                    "secondWrite": "3B 01"
                }, {
                    "tag": "tens down",
                    "time": 215,
                    "digit": "tensDigit",
                    "button": "downButton",
                    "digits": ["1", "1", "5"],
                    "written": "73 00",
                    "secondWrite": "0F 00"
                }, {
                    "tag": "tenths up",
                    "time": 123,
                    "digit": "tenthsDigit",
                    "button": "upButton",
                    "digits": ["1", "2", "4"],
                    "written": "7C 00",
                    "secondWrite": "7D 00"
                }];
        }

        function test_theDigitsStepWithoutCarryingAndWriteOnEveryPress(data) {
            const root = openSecondPage(3, 23, holding(3, 23, {
                        "focusTimes": [0, 0, 0, data.time]
                    }), {
                    "longestFocusTime": 39
                });
            clickItem(find(popup(root), data.digit), data.button);
            compareWrites(["126:" + data.written]);
            compare(digits(root), data.digits);
            clickItem(find(popup(root), data.digit), data.button);
            compareWrites(["126:" + data.written, "126:" + data.secondWrite]);
        }

        function test_aRefusedTimeShowsTheTimeTheLensHoldsAfterOk() {
            const root = openSecondPage(1, 22, holding(1, 22, {
                        "focusTimes": [0, 123]
                    }));
            clickItem(find(popup(root), "unitsDigit"), "upButton");
            compareWrites(["122:85 00"]);
            Bench.addRefusal(0x85);
            clickItem(find(popup(root), "tensDigit"), "upButton");
            compare(digits(root), ["2", "3", "3"]);
            answerMessage(root, "Common_LensError");
            compare(digits(root), ["1", "3", "3"]);
            compareWrites(["122:85 00", "122:E9 00"]);
            compare([Bench.settingsByte(0x122), Bench.settingsByte(0x123)], [0x85, 0]);
        }
    }
}
