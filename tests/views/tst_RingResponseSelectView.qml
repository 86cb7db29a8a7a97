import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    ScreenTestCase {
        name: "RingResponseSelectView"
        container: top

        // The response popup open on a lens with the ring angles `min` to `max`.
        function openPopup(settings, min, max, support) {
            const root = startWith({
                    "settingSupport": support ?? 0x38,
                    "ringAngleMin": min ?? 0,
                    "ringAngleMax": max ?? 3
                }, settings, MenuIds.RING_SETTING);
            clickItem(find(page(root), "responseRow"), "changeButton");
            return root;
        }

        function angleButtons(root) {
            const shown = popup(root);
            return [0, 1, 2, 3].map(index => find(shown, "angle" + index).visible);
        }

        function markedAngles(root) {
            const shown = popup(root);
            return [0, 1, 2, 3].map(index => find(shown, "angle" + index).marked);
        }

        function test_linearEnablesTheAngleAtOnceNonLinearGreysIt() {
            const root = openPopup({
                    "ringResponse": 0,
                    "ringAngle": 1
                });
            const angle = find(popup(root), "angleSelector");
            compare(angle.opacity, 0.3);
            compare(angle.enabled, false);
            compare(markedAngles(root), [false, true, false, false]);
            mouseClick(find(popup(root), "angle2"));
            mouseClick(find(popup(root), "angleUp"));
            compareWrites([]);

            // At once, while the write is still out; the lock holds every click until its result.
            clickItem(popup(root), "responseLinear");
            compare(angle.opacity, 1.0);
            compareWrites(["002:01"]);
            verify(angle.enabled);
            clickItem(popup(root), "angle2");
            compareWrites(["002:01", "003:02"]);
            clickItem(popup(root), "responseNonLinear");
            compare(angle.opacity, 0.3);
            compare(angle.enabled, false);
            compare(markedAngles(root), [false, false, true, false]);
            compareWrites(["002:01", "003:02", "002:00"]);
            compare([Bench.settingsByte(0x002), Bench.settingsByte(0x003)], [0, 2]);
        }

        function test_noAngleSectionWithoutASettableAngle() {
            const root = openPopup({}, 0, 3, 0x18);
            compare(find(popup(root), "angleSection").visible, false);
            clickItem(popup(root), "helpIcon");
            compare(App.message.title, qsTrId("Home_RingResponseSetting"));
            compare(App.message.message, qsTrId("RingSetting_RingResponseExplanation"));
            compare([App.message.label1, App.message.label2], [qsTrId("RingSetting_RingResponseNonLinear"), qsTrId("RingSetting_RingResponseLinear")]);
            compare([App.message.desc1, App.message.desc2], [qsTrId("RingSetting_RingResponseExplanationDescription1"), qsTrId("RingSetting_RingResponseExplanationDescription2_AngleNotSupport")]);
            closeTooltip(root);
        }

        function test_helpAndWebWithASettableAngle() {
            const root = openPopup({});
            verify(find(popup(root), "angleSection").visible);
            clickItem(popup(root), "helpIcon");
            compare(App.message.desc2, qsTrId("RingSetting_RingResponseExplanationDescription2"));
            closeTooltip(root);
            clickItem(popup(root), "webIcon");
            compare(Bench.openedAddresses, ["https://example.com/help/ring-response"]);
        }

        function test_onlyTheLensesAnglesHaveButtons_data() {
            return [{
                    "tag": "90 to 360",
                    "min": 0,
                    "max": 3,
                    "buttons": [true, true, true, true]
                }, {
                    "tag": "180 to 270",
                    "min": 1,
                    "max": 2,
                    "buttons": [false, true, true, false]
                }, {
                    "tag": "270 alone",
                    "min": 2,
                    "max": 2,
                    "buttons": [false, false, true, false]
                }, {
                    "tag": "more steps than angles",
                    "min": 2,
                    "max": 9,
                    "buttons": [false, false, true, true]
                }];
        }

        function test_onlyTheLensesAnglesHaveButtons(data) {
            const root = openPopup({
                    "ringResponse": 1,
                    "ringAngle": data.min
                }, data.min, data.max);
            compare(angleButtons(root), data.buttons);
            const marked = [0, 1, 2, 3].map(index => index === data.min);
            compare(markedAngles(root), marked);
        }

        function test_stepsDoNothingAtTheEnds() {
            const root = openPopup({
                    "ringResponse": 1,
                    "ringAngle": 1
                }, 1, 2);
            clickItem(popup(root), "angleDown");
            compareWrites([]);
            clickItem(popup(root), "angleUp");
            compareWrites(["003:02"]);
            clickItem(popup(root), "angleUp");
            compareWrites(["003:02"]);
            compare(markedAngles(root), [false, false, true, false]);
            clickItem(popup(root), "angleDown");
            compareWrites(["003:02", "003:01"]);
        }

        function test_equalBoundsLeaveOneMarkedButtonAndInertSteps() {
            const root = openPopup({
                    "ringResponse": 1,
                    "ringAngle": 2
                }, 2, 2);
            compare(markedAngles(root), [false, false, true, false]);
            clickItem(popup(root), "angleDown");
            clickItem(popup(root), "angleUp");
            compareWrites([]);
        }

        // The contrast of an angle button's label with its fill: the ratio of the relative
        // luminances of the fill, inside the padding's corner, and of the label's pixel that
        // differs from it most.
        function labelContrast(area, button) {
            const image = grabImage(area);
            const at = button.mapToItem(area, 0, 0);
            const luminance = colour => {
                const linear = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
                return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
            };
            const inset = button.padding + 1;
            const fill = luminance(image.pixel(at.x + inset, at.y + inset));
            let label = fill;
            for (let y = inset; y < button.height - inset; ++y)
                for (let x = inset; x < button.width - inset; ++x) {
                    const l = luminance(image.pixel(at.x + x, at.y + y));
                    if (Math.abs(l - fill) > Math.abs(label - fill))
                        label = l;
                }
            return (Math.max(fill, label) + 0.05) / (Math.min(fill, label) + 0.05);
        }

        // While a non-linear response disables the angles, the chosen angle's label stays as
        // readable on its fill as the other angles' labels on theirs.
        function test_theChosenAngleStaysReadableWhileDisabled() {
            const root = openPopup({
                    "ringResponse": 0,
                    "ringAngle": 0
                });
            verify(!find(popup(root), "angleSelector").enabled);
            waitForRendering(popup(root));
            const chosen = labelContrast(top, find(popup(root), "angle0"));
            const other = labelContrast(top, find(popup(root), "angle1"));
            verify(other > 1.5, "the other angles' labels stand out: " + other);
            verify(chosen >= 0.85 * other, "the chosen angle's label " + chosen + " against the others' " + other);
        }

        // A screen reader hears which angle is chosen: its button is the checked one.
        function test_theChosenAngleIsCheckedInTheTree() {
            const root = openPopup({
                    "ringResponse": 1,
                    "ringAngle": 1
                });
            const checked = () => [0, 1, 2, 3].map(index => Bench.accessibleNode(find(popup(root), "angle" + index)).checked);
            compare(checked(), [false, true, false, false]);
            clickItem(popup(root), "angle3");
            compareWrites(["003:03"]);
            compare(checked(), [false, false, false, true]);
        }

        // The angles are one group of radio buttons: a screen reader hears which is chosen, and
        // the arrow keys move the choice through the angles shown, each move written as a click
        // is; the steps say the angle they change and what it is now.
        function test_theAnglesAreOneRadioGroup() {
            const root = openPopup({
                    "ringResponse": 1,
                    "ringAngle": 1
                }, 1, 3);
            tryCompare(App, "lock", false, 3000);
            const angle = index => find(popup(root), "angle" + index);
            const steps = () => ["angleDown", "angleUp"].map(name => Bench.accessibleNode(find(popup(root), name)).name);
            const named = (step, label) => qsTrId("Accessible_StepNow").arg(qsTrId(step)).arg(qsTrId(label));
            compare([1, 2, 3].map(index => Bench.accessibleNode(angle(index)).role), [Accessible.RadioButton, Accessible.RadioButton, Accessible.RadioButton]);
            compare(steps(), [named("Accessible_AngleDown", "180"), named("Accessible_AngleUp", "180")]);
            tabTo(angle(1));
            keyClick(Qt.Key_Right);
            compareWrites(["003:02"]);
            verify(angle(2).activeFocus);
            compare([1, 2, 3].map(index => Bench.accessibleNode(angle(index)).checked), [false, true, false]);
            compare(steps(), [named("Accessible_AngleDown", "270"), named("Accessible_AngleUp", "270")]);
            keyClick(Qt.Key_Left);
            compareWrites(["003:02", "003:01"]);
            verify(angle(1).activeFocus);
            // 90° is not shown: nothing lies before 180°.
            keyClick(Qt.Key_Left);
            verify(angle(1).activeFocus);
            compareWrites(["003:02", "003:01"]);
        }

        function test_eachClickWritesOnce() {
            const root = openPopup({
                    "ringResponse": 1,
                    "ringAngle": 0
                });
            clickItem(popup(root), "angleUp");
            compareWrites(["003:01"]);
            clickItem(popup(root), "angleUp");
            compareWrites(["003:01", "003:02"]);
            clickItem(popup(root), "angleUp");
            compareWrites(["003:01", "003:02", "003:03"]);
            compare(markedAngles(root), [false, false, false, true]);
            // The marked angle again.
            clickItem(popup(root), "angle3");
            compareWrites(["003:01", "003:02", "003:03", "003:03"]);
            clickItem(popup(root), "angle0");
            compareWrites(["003:01", "003:02", "003:03", "003:03", "003:00"]);
            compare(Bench.settingsByte(0x003), 0);
        }

        function test_backWritesTheResponseThenTheAngleAndCloses() {
            const root = openPopup({
                    "ringResponse": 0,
                    "ringAngle": 0
                });
            clickItem(popup(root), "responseLinear");
            compareWrites(["002:01"]);
            clickItem(popup(root), "angle2");
            compareWrites(["002:01", "003:02"]);
            clickItem(popup(root), "backButton");
            tryCompare(App.popup, "show_popup", false, 3000);
            compareWrites(["002:01", "003:02", "002:00", "003:00"]);
            compare([Bench.settingsByte(0x002), Bench.settingsByte(0x003)], [0, 0]);
        }

        function test_backAfterOnlyTheAngleWritesOnlyTheAngle() {
            const root = openPopup({
                    "ringResponse": 1,
                    "ringAngle": 3
                });
            clickItem(popup(root), "angle1");
            compareWrites(["003:01"]);
            clickItem(popup(root), "backButton");
            tryCompare(App.popup, "show_popup", false, 3000);
            compareWrites(["003:01", "003:03"]);
        }

        function test_refusedResponseWriteShowsTheOldStateAfterOk() {
            const root = openPopup({
                    "ringResponse": 0
                });
            Bench.addRefusal(0x83);
            clickItem(popup(root), "responseLinear");
            answerMessage(root, "Connect_CameraConnectionStatusError");
            verify(find(popup(root), "responseNonLinear").checked);
            compare(find(popup(root), "responseLinear").checked, false);
            compare(find(popup(root), "angleSelector").opacity, 0.3);
            compare(Bench.settingsByte(0x002), 0);
        }
    }
}
