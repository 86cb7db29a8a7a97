import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    ScreenTestCase {
        name: "RingDirectionSelectView"
        container: top

        // The direction popup open on a lens of `mount` whose settings hold `direction`.
        function openPopup(mount, direction) {
            const root = startWith({
                    "mount": mount,
                    "settingSupport": 0x18
                }, {
                    "direction": direction
                }, MenuIds.RING_SETTING);
            clickItem(find(page(root), "directionRow"), "changeButton");
            return root;
        }

        function checkedOptions(root) {
            const shown = popup(root);
            return [find(shown, "directionDefault").checked, find(shown, "directionReverse").checked];
        }

        // The two options are one Tab stop, entered at the chosen one, or at the first where the
        // lens holds neither; Shift+Tab enters there too.
        function test_theOptionsAreOneTabStop_data() {
            return [{
                    "tag": "reverse chosen",
                    "direction": 1,
                    "stop": "directionReverse"
                }, {
                    "tag": "neither chosen",
                    "direction": 5,
                    "stop": "directionDefault"
                }];
        }

        function test_theOptionsAreOneTabStop(data) {
            const root = openPopup(MountTypes.SonyE, data.direction);
            const focusedName = () => top.Window.activeFocusItem.objectName;
            for (const key of [Qt.Key_Tab, Qt.Key_Backtab]) {
                const reached = [];
                for (let i = 0; i < 8; ++i) {
                    keyClick(key);
                    reached.push(focusedName());
                }
                const options = reached.filter(name => name.startsWith("direction"));
                verify(options.length > 0, "the group is reached");
                compare(options.filter(name => name !== data.stop), [], "no other option is a Tab stop");
            }
            compareWrites([]);
        }

        function test_followCameraBoxOnlyOnNikonZ_data() {
            return [{
                    "tag": "Sony E",
                    "mount": MountTypes.SonyE,
                    "box": false
                }, {
                    "tag": "Canon RF",
                    "mount": MountTypes.CanonRF,
                    "box": false
                }, {
                    "tag": "Nikon Z",
                    "mount": MountTypes.NikonZ,
                    "box": true
                }, {
                    "tag": "Fuji X",
                    "mount": MountTypes.FujiX,
                    "box": false
                }];
        }

        function test_followCameraBoxOnlyOnNikonZ(data) {
            const root = openPopup(data.mount, 0);
            const box = find(popup(root), "followCameraBox");
            compare(box.item !== null, data.box);
            compare(findChild(popup(root), "followCamera") !== null, data.box);
            // Right below the box, or 10 below the top of the selection box.
            const choices = find(popup(root), "directionChoices");
            compare(choices.y, data.box ? box.y + box.height : 10);
            verify(choices.enabled);
            compare(checkedOptions(root), [true, false]);
        }

        function test_tickingFollowsTheCameraAndUntickingGivesDefault() {
            const root = openPopup(MountTypes.NikonZ, 1);
            compare(checkedOptions(root), [false, true]);
            clickItem(popup(root), "followCamera");
            compareWrites(["001:02"]);
            verify(find(popup(root), "followCamera").checked);
            compare(find(popup(root), "directionChoices").enabled, false);
            compare(checkedOptions(root), [false, false]);
            // A screen reader hears that they cannot be chosen.
            for (const name of ["directionDefault", "directionReverse"])
                compare(Bench.accessibleNode(find(popup(root), name)).description, qsTrId("Accessible_Unavailable"));

            // A click on the disabled options changes nothing.
            mouseClick(find(popup(root), "directionReverse"));
            clickItem(popup(root), "followCamera");
            compareWrites(["001:02", "001:00"]);
            compare(find(popup(root), "followCamera").checked, false);
            verify(find(popup(root), "directionChoices").enabled);
            compare(checkedOptions(root), [true, false]);
            compare(Bench.settingsByte(0x001), 0);
        }

        function test_anotherMountHoldingFollowShowsTheOptionsDisabled() {
            const root = openPopup(MountTypes.SonyE, 2);
            compare(find(popup(root), "followCameraBox").item, null);
            compare(find(popup(root), "directionChoices").enabled, false);
            compare(checkedOptions(root), [false, false]);
            // A screen reader hears that they cannot be chosen.
            for (const name of ["directionDefault", "directionReverse"])
                compare(Bench.accessibleNode(find(popup(root), name)).description, qsTrId("Accessible_Unavailable"));
            mouseClick(find(popup(root), "directionDefault"));
            compareWrites([]);
        }

        // Every choice is written, also the one already made.
        function test_everyChoiceIsWritten() {
            const root = openPopup(MountTypes.SonyE, 0);
            clickItem(popup(root), "directionReverse");
            compareWrites(["001:01"]);
            compare(checkedOptions(root), [false, true]);
            clickItem(popup(root), "directionReverse");
            compareWrites(["001:01", "001:01"]);
            compare(Bench.settingsByte(0x001), 1);
        }

        // An arrow key on an option chooses its neighbour, written as a click on it is; past the
        // last option nothing is written.
        function test_arrowsChooseTheNeighbourAndWriteIt() {
            const root = openPopup(MountTypes.SonyE, 0);
            const defaultOption = find(popup(root), "directionDefault");
            const reverse = find(popup(root), "directionReverse");
            tabTo(defaultOption);
            keyClick(Qt.Key_Down);
            compareWrites(["001:01"]);
            compare(checkedOptions(root), [false, true]);
            verify(reverse.activeFocus);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Up);
            compareWrites(["001:01", "001:00"]);
            compare(checkedOptions(root), [true, false]);
            verify(defaultOption.activeFocus);
            compare(Bench.settingsByte(0x001), 0);
        }

        function test_backWritesTheSavedDirectionAndClosesAfterIt() {
            const root = openPopup(MountTypes.SonyE, 0);
            clickItem(popup(root), "directionReverse");
            compareWrites(["001:01"]);
            Bench.addFault("held");
            clickItem(popup(root), "backButton");
            // Still open while the lens has not answered.
            tryVerify(() => Bench.receivedWrites().length === 2, 3000);
            verify(App.popup.show_popup);
            Bench.releaseHeldReplies();
            tryCompare(App.popup, "show_popup", false, 3000);
            compareWrites(["001:01", "001:00"]);
            compare(Bench.settingsByte(0x001), 0);
        }

        function test_backWithoutChangeClosesAtOnce() {
            const root = openPopup(MountTypes.SonyE, 1);
            clickItem(popup(root), "backButton");
            compare(App.popup.show_popup, false);
            compareWrites([]);
        }

        function test_returnKeepsTheChoice() {
            const root = openPopup(MountTypes.SonyE, 0);
            clickItem(popup(root), "directionReverse");
            compareWrites(["001:01"]);
            clickItem(popup(root), "popupReturnButton");
            compare(App.popup.show_popup, false);
            compareWrites(["001:01"]);
            compare(Bench.settingsByte(0x001), 1);
        }

        function test_refusedWriteShowsTheOldDirectionAfterOk() {
            const root = openPopup(MountTypes.SonyE, 0);
            Bench.addRefusal(0x85);
            clickItem(popup(root), "directionReverse");
            tryCompare(App.message, "show_message", true);
            answerMessage(root, "Common_LensError");
            compare(checkedOptions(root), [true, false]);
            verify(App.popup.show_popup);
            compare(Bench.settingsByte(0x001), 0);
        }

        function test_refusedTickLeavesTheBoxUnticked() {
            const root = openPopup(MountTypes.NikonZ, 1);
            Bench.addRefusal(0x85);
            clickItem(popup(root), "followCamera");
            answerMessage(root, "Common_LensError");
            compare(find(popup(root), "followCamera").checked, false);
            verify(find(popup(root), "directionChoices").enabled);
            compare(checkedOptions(root), [false, true]);
            // The box still follows the model afterwards.
            clickItem(popup(root), "followCamera");
            compareWrites(["001:02", "001:02"]);
            verify(find(popup(root), "followCamera").checked);
            compare(Bench.settingsByte(0x001), 2);
        }

        // A failed restore leaves the popup open; Back again writes the saved value once more.
        function test_refusedBackLeavesThePopupOpen() {
            const root = openPopup(MountTypes.SonyE, 0);
            clickItem(popup(root), "directionReverse");
            compareWrites(["001:01"]);
            Bench.addRefusal(0x85);
            clickItem(popup(root), "backButton");
            answerMessage(root, "Common_LensError");
            verify(App.popup.show_popup);
            compare(checkedOptions(root), [false, true]);
            clickItem(popup(root), "backButton");
            tryCompare(App.popup, "show_popup", false, 3000);
            compareWrites(["001:01", "001:00", "001:00"]);
        }

        function test_helpShowsTheOptionsAndWebOpensTheAddress_data() {
            return [{
                    "tag": "Sony E",
                    "mount": MountTypes.SonyE,
                    "explanation": "RingSetting_RingDirectionExplanation",
                    "desc3": ""
                }, {
                    "tag": "Nikon Z",
                    "mount": MountTypes.NikonZ,
                    "explanation": "RingSetting_RingDirectionExplanationForZ",
                    "desc3": qsTrId("RingSetting_RingDirectionExplanationDescription3")
                }];
        }

        function test_helpShowsTheOptionsAndWebOpensTheAddress(data) {
            const root = openPopup(data.mount, 0);
            clickItem(popup(root), "helpIcon");
            compare(App.message.show_message, true);
            compare(App.message.tooltip_type, MessageTypes.TooltipDefault);
            compare(App.message.title, qsTrId("Home_RingDirectionSetting"));
            compare(App.message.message, qsTrId(data.explanation));
            compare([App.message.label1, App.message.label2, App.message.label3], [qsTrId("RingSetting_RingDirectionDefault"), qsTrId("RingSetting_RingDirectionReverse"), ""]);
            compare([App.message.desc1, App.message.desc2, App.message.desc3], [qsTrId("RingSetting_RingDirectionExplanationDescription1"), qsTrId("RingSetting_RingDirectionExplanationDescription2"), data.desc3]);
            closeTooltip(root);
            clickItem(popup(root), "webIcon");
            compare(Bench.openedAddresses, ["https://example.com/help/ring-direction"]);
            compareWrites([]);
        }
    }
}
