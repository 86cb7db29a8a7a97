import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    // The AF-limit range row of the editor's second page, on the test lens's twelve-entry table
    // (indices 0 to 11).
    EditorTestCase {
        name: "AFLimitView"
        container: top

        // The second page of `position`, which holds AF limit by click, its preset at `ends`.
        function openRange(position, ends, lens) {
            const presets = [[0, 3], [0, 3], [0, 3], [0, 3], [0, 3], [0, 3]];
            presets[[0, 3, 4, 5][position]] = ends;
            return openSecondPage(position, 7, holding(position, 4, {
                        "afLimitPresets": presets
                    }), lens);
        }

        function picker(root, name) {
            return find(find(popup(root), "afLimitRangeRow"), name);
        }

        // The near end shown, and the far end shown (-1: the fixed far end), as table indices.
        function endsShown(root) {
            const near = picker(root, "nearPicker");
            const far = picker(root, "farPicker");
            compare(near.displayText, App.basic_info.limitPosition[near.currentIndex].name);
            return [near.currentIndex, far.visible ? far.currentIndex + 1 : -1];
        }

        // One choice, one write of the pair after the order rule, after the diagnostic lines.
        function test_aChoiceKeepsTheEndsInOrderAndWritesThePair_data() {
            return [{
                    "tag": "(0, 9), near 4",
                    "ends": [0, 9],
                    "picker": "nearPicker",
                    "index": 4,
                    "written": "010:94",
                    "shown": [4, 9],
                    "line": "near 0"
                }, {
                    "tag": "(4, 9), far 2",
                    "ends": [4, 9],
                    "picker": "farPicker",
                    "index": 2,
                    "written": "010:21",
                    "shown": [1, 2],
                    "line": "far  0"
                }, {
                    "tag": "(3, 5), near 5 pushes the far end to 6",
                    "ends": [3, 5],
                    "picker": "nearPicker",
                    "index": 5,
                    "written": "010:65",
                    "shown": [5, 6],
                    "line": "near 0"
                }, {
                    "tag": "(3, 7), far 3 pushes the near end to 2",
                    "ends": [3, 7],
                    "picker": "farPicker",
                    "index": 3,
                    "written": "010:32",
                    "shown": [2, 3],
                    "line": "far  0"
                }, {
                    "tag": "(2, 10), the last near end pushes the far end to the last entry",
                    "ends": [2, 10],
                    "picker": "nearPicker",
                    "index": 10,
                    "written": "010:BA",
                    "shown": [10, 11],
                    "line": "near 0"
                }, {
                    "tag": "(1, 1), far 1 leaves the near end at 0",
                    "ends": [1, 1],
                    "picker": "farPicker",
                    "index": 1,
                    "written": "010:10",
                    "shown": [0, 1],
                    "line": "far  0"
                }];
        }

        function test_aChoiceKeepsTheEndsInOrderAndWritesThePair(data) {
            const root = openRange(0, data.ends);
            compare(endsShown(root), data.ends);
            const chosen = picker(root, data.picker);
            // The far picker begins at the table's second entry.
            choose(chosen, data.picker === "farPicker" ? data.index - 1 : data.index);
            compareWrites([data.written]);
            compare(endsShown(root), data.shown);
            compare(Bench.printedLines("near ").concat(Bench.printedLines("far ")), [data.line]);
            compare(Bench.printedLines("old:"), ["old:" + data.ends[0] + "," + data.ends[1]]);
            compare(App.lens_setting.aflim_pos[0], data.shown);
        }

        function test_eachPositionEditsItsOwnPreset_data() {
            return [{
                    "tag": "custom button",
                    "position": 0,
                    "address": "010"
                }, {
                    "tag": "position 1",
                    "position": 1,
                    "address": "0E0"
                }, {
                    "tag": "position 2",
                    "position": 2,
                    "address": "0E1"
                }, {
                    "tag": "position 3",
                    "position": 3,
                    "address": "0E2"
                }];
        }

        function test_eachPositionEditsItsOwnPreset(data) {
            const root = openRange(data.position, [2, 8]);
            compare(endsShown(root), [2, 8]);
            choose(picker(root, "nearPicker"), 1);
            compareWrites([data.address + ":81"]);
            compare(Bench.settingsByte(Number("0x" + data.address)), 0x81);
        }

        function test_aFixedFarEndOffersOnlyTheNearEnd() {
            const root = openRange(1, [2, 11], {
                    "afLimitFixedInf": 1
                });
            compare(picker(root, "farPicker").visible, false);
            verify(picker(root, "fixedFarEnd").visible);
            compare(picker(root, "nearPicker").count, 11);
            compare(endsShown(root), [2, -1]);
            choose(picker(root, "nearPicker"), 6);
            compareWrites(["0E0:B6"]);
        }

        function test_aRefusedChoiceShowsTheOldPairAfterOk() {
            const root = openRange(2, [0, 9]);
            Bench.addRefusal(0x85);
            choose(picker(root, "farPicker"), 0);
            compare(endsShown(root), [0, 1]);
            answerMessage(root, "Common_LensError");
            compare(endsShown(root), [0, 9]);
            compare(App.lens_setting.aflim_pos[4], [0, 9]);
            compare(Bench.settingsByte(0x0E1), 0x90);
            // The pickers still follow the model afterwards.
            choose(picker(root, "nearPicker"), 3);
            compareWrites(["0E1:10", "0E1:93"]);
            compare(endsShown(root), [3, 9]);
        }

        // A screen reader hears what each picker sets and its current choice, and in the open list
        // the choice the keys are on.
        function test_readersHearTheChoiceAndFollowTheOpenList() {
            const root = openRange(0, [2, 9]);
            tryCompare(App, "lock", false, 3000);
            const near = picker(root, "nearPicker");
            const limits = App.basic_info.limitPosition;
            const named = (subject, index) => qsTrId("Accessible_ChoiceOf").arg(qsTrId(subject)).arg(limits[index].name);
            compare(Bench.accessibleNode(near).name, named("Accessible_AFLimitNear", 2));
            compare(Bench.accessibleNode(picker(root, "farPicker")).name, named("Accessible_AFLimitFar", 9));
            tabTo(near);
            keyClick(Qt.Key_Space);
            tryCompare(near.popup, "opened", true);
            const followed = () => Bench.accessibleNodes(near.popup.contentItem).filter(node => node.selected && node.focused).map(node => node.name);
            compare(followed(), [limits[2].name]);
            keyClick(Qt.Key_Down);
            compare(followed(), [limits[3].name]);
            keyClick(Qt.Key_Return);
            tryCompare(near.popup, "visible", false);
            compareWrites(["010:93"]);
            compare(Bench.accessibleNode(near).name, named("Accessible_AFLimitNear", 3));
        }

        // The key that answers a message over a picker (a refused choice's, the quit key's) acts
        // once: its press answers, and its release, after the focus is back on the picker, opens
        // no list and writes nothing.
        function test_theKeyThatAnswersAMessageActsOnce_data() {
            const rows = [];
            for (const [name, key] of [["Return", Qt.Key_Return], ["Space", Qt.Key_Space]]) {
                rows.push({
                        "tag": name + " on a refused choice's OK",
                        "key": key,
                        "refused": true
                    });
                rows.push({
                        "tag": name + " on the quit key's message",
                        "key": key,
                        "refused": false
                    });
            }
            return rows;
        }

        function test_theKeyThatAnswersAMessageActsOnce(data) {
            const root = openRange(0, [2, 9]);
            tryCompare(App, "lock", false, 3000);
            const near = picker(root, "nearPicker");
            near.forceActiveFocus();
            if (data.refused) {
                Bench.addRefusal(0x85);
                keyClick(Qt.Key_Down);
            } else {
                Bench.showProbeMessage("Common_AppEndError");
            }
            tryCompare(App.message, "show_message", true, 3000);
            const ok = find(find(messagePanel(root), "messageBand"), "okButton");
            tryVerify(() => ok.activeFocus, 3000, "OK takes the focus");
            tryCompare(App, "lock", data.refused);
            Bench.clearReceivedFrames();
            keyPress(data.key);
            tryCompare(App.message, "show_message", false);
            tryVerify(() => near.activeFocus, 3000, "the picker has the focus back");
            keyRelease(data.key);
            wait(100);
            verify(!near.popup.visible, "no list opened");
            compare(Bench.receivedFrames(), []);
            compare(endsShown(root), [2, 9]);
        }

        // A list opened by a key under a resting pointer stays on the current choice; the pointer
        // takes the highlight once it moves.
        function test_aRestingPointerTakesNoChoice() {
            const root = openRange(0, [4, 9]);
            tryCompare(App, "lock", false, 3000);
            const near = picker(root, "nearPicker");
            // Where the list's first choice opens, just below the picker.
            mouseMove(near, near.width / 2, near.height + 8);
            near.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryCompare(near.popup, "opened", true);
            const list = near.popup.contentItem;
            tryVerify(() => list.pointerSeen, 3000, "the list sees the resting pointer");
            waitForRendering(list);
            compare(near.highlightedIndex, 4);
            mouseMove(list, list.width / 2 + 4, 8);
            tryCompare(near, "highlightedIndex", 0);
            keyClick(Qt.Key_Escape);
            tryCompare(near.popup, "visible", false);
            compareWrites([]);
        }

        // A screen reader is told that the list opened, named by its picker, hears each choice
        // the keys go to as the focused one, and the picker again once the list closes; the
        // picker tells whether its list is open.
        function test_readersAreToldOfTheListAndEachChoice() {
            const root = openRange(0, [2, 9]);
            tryCompare(App, "lock", false, 3000);
            const near = picker(root, "nearPicker");
            const limits = App.basic_info.limitPosition;
            tabTo(near);
            verify(Bench.accessibleNode(near).expandable);
            compare(Bench.accessibleNode(near).expanded, false);
            Bench.screenReaderEvents();
            keyClick(Qt.Key_Space);
            tryCompare(near.popup, "opened", true);
            compare(Bench.accessibleNode(near).expanded, true);
            const list = Bench.accessibleNode(near.popup.contentItem);
            compare([list.role, list.name], [Accessible.List, qsTrId("Accessible_AFLimitNear")]);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            tryCompare(near.popup, "visible", false);
            compare(Bench.accessibleNode(near).expanded, false);
            const told = Bench.screenReaderEvents();
            const focused = told.filter(event => event.event === "focus").map(event => [event.role, event.name]);
            compare(focused, [[Accessible.ListItem, limits[2].name], [Accessible.ListItem, limits[3].name], [Accessible.ListItem, limits[4].name], [Accessible.ComboBox, qsTrId("Accessible_ChoiceOf").arg(qsTrId("Accessible_AFLimitNear")).arg(limits[4].name)]]);
            compare(told.filter(event => event.expanded !== undefined).map(event => event.expanded), [true, false]);
            compareWrites(["010:94"]);
        }

        // A screen reader can give a picker the focus, as it can any other control.
        function test_aReaderCanGiveThePickerTheFocus() {
            const root = openRange(0, [2, 9]);
            tryCompare(App, "lock", false, 3000);
            const near = picker(root, "nearPicker");
            verify(!near.activeFocus);
            verify(Bench.doAccessibleAction(near, "SetFocus"), "the picker offers the focus action");
            verify(near.activeFocus);
            compareWrites([]);
        }

        // Escape on an open list closes the list only; the next Escape presses the popup's Back.
        function test_escapeClosesTheOpenListFirst() {
            const root = openRange(0, [0, 9]);
            tryCompare(App, "lock", false, 3000);
            const near = picker(root, "nearPicker");
            mouseClick(near);
            tryCompare(near.popup, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(near.popup, "visible", false);
            compare(App.popup.page_index, 1);
            verify(near.activeFocus);
            keyClick(Qt.Key_Escape);
            tryCompare(App.popup, "page_index", 0);
        }
    }
}
