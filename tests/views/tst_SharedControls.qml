import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 400
    height: 300

    Component {
        id: barComponent

        ProgressBar {
            width: 200
            height: 20
        }
    }

    Component {
        id: customComponent

        CustomButtonStyle {
            text: "Custom"
        }
    }

    Component {
        id: primaryComponent

        PrimaryButtonStyle {
            base_alpha: 0.9
            text: "Primary"
        }
    }

    Component {
        id: toggleComponent

        ToggleButtonStyle {
            base_alpha: 0.0
            text: "90°"
        }
    }

    Component {
        id: upDownComponent

        CustomUpDownButtonStyle {
            arrow: "up"
        }
    }

    Component {
        id: iconComponent

        Icon {
            image: "icon_help"
            width: 24
        }
    }

    Component {
        id: checkBoxComponent

        CheckBox {
            text: "Check"
        }
    }

    Component {
        id: radioComponent

        RadioButton {
            text: "Radio"
            checkable: false
        }
    }

    Component {
        id: comboComponent

        ComboBox {
            model: ["0.3 m", "0.5 m", "1 m"]
            Accessible.name: "Near end"
        }
    }

    Component {
        id: sliderComponent

        Slider {
            from: -5
            to: 5
            stepSize: 1
            value: 2
            Accessible.name: "Correction"
        }
    }

    Component {
        id: arrowsComponent

        Row {
            LeftArrow {
            }
            UpArrow {
            }
        }
    }

    Component {
        id: scrollComponent

        ScrollView {
            width: 200
            height: 100

            Column {
                width: 200
                topPadding: 6
                bottomPadding: 6

                Repeater {
                    model: 6

                    CustomButtonStyle {
                        required property int index

                        height: 40
                        text: "Step " + index
                    }
                }
            }
        }
    }

    // A radio group of four options, the second hidden and the fourth disabled.
    Component {
        id: radioGroupComponent

        Column {
            RadioButton {
                text: "First"
                checked: true
            }
            RadioButton {
                text: "Hidden"
                visible: false
            }
            RadioButton {
                text: "Third"
            }
            RadioButton {
                text: "Disabled"
                enabled: false
            }
        }
    }

    Component {
        id: labelComponent

        LabelText {
            text: "A text"
        }
    }

    Component {
        id: holderComponent

        Column {
        }
    }

    ViewTestCase {
        name: "SharedControls"

        function segmentOf(bar) {
            return bar.children[1];
        }

        function fillOf(bar) {
            return bar.children[2];
        }

        function test_progressBarStates() {
            const bar = createTemporaryObject(barComponent, top);
            verify(segmentOf(bar).visible);
            verify(bar.isAnimation);
            verify(!fillOf(bar).visible);
            bar.value = 0.25;
            verify(!segmentOf(bar).visible);
            verify(!bar.isAnimation);
            verify(fillOf(bar).visible);
            compare(bar.fillWidth, 50);
            bar.value = 1.4;
            compare(bar.fillWidth, 200);
            bar.value = 0;
            verify(segmentOf(bar).visible);
            verify(bar.isAnimation);
        }

        function hover(button) {
            mouseMove(button, button.width / 2, button.height / 2);
            tryVerify(() => button.isOverButton);
        }

        function leave(button) {
            mouseMove(top, top.width - 1, top.height - 1);
            tryVerify(() => !button.isOverButton);
        }

        function test_customButtonBorderFollowsThePointer() {
            const button = createTemporaryObject(customComponent, top, {
                    "x": 20,
                    "y": 20
                });
            const border = findChild(button, "border");
            compare(border.border.color, Qt.color("gray"));
            hover(button);
            compare(border.border.color, Theme.accent);
            leave(button);
            compare(border.border.color, Qt.color("gray"));
        }

        function test_fillOpacityWhileHovered_data() {
            return [{
                    "tag": "primary",
                    "component": primaryComponent,
                    "resting": 0.9,
                    "hovered": 1.0,
                    "border": "white"
                }, {
                    "tag": "toggle",
                    "component": toggleComponent,
                    "resting": 0.0,
                    "hovered": 0.2,
                    "border": "gray"
                }];
        }

        function test_fillOpacityWhileHovered(data) {
            const button = createTemporaryObject(data.component, top, {
                    "x": 20,
                    "y": 20
                });
            const fill = findChild(button, "fill");
            fuzzyCompare(fill.opacity, data.resting, 0.001);
            compare(findChild(button, "border").border.color, Qt.color(data.border));
            hover(button);
            fuzzyCompare(fill.opacity, data.hovered, 0.001);
            leave(button);
        }

        function test_pressingChangesNothingInTheDrawing() {
            const button = createTemporaryObject(primaryComponent, top, {
                    "x": 20,
                    "y": 20
                });
            hover(button);
            const fill = findChild(button, "fill");
            const before = fill.opacity;
            mousePress(button);
            compare(fill.opacity, before);
            compare(findChild(button, "border").border.color, Theme.accent);
            mouseRelease(button);
        }

        function test_upDownButtonIsTwentySquare() {
            const button = createTemporaryObject(upDownComponent, top);
            compare(button.width, 20);
            compare(button.height, 20);
        }

        function test_iconHoverBackground() {
            const icon = createTemporaryObject(iconComponent, top, {
                    "x": 50,
                    "y": 50
                });
            compare(icon.width, 24);
            compare(icon.height, 24);
            const background = findChild(icon, "hoverBackground");
            compare(background.opacity, 0);
            mouseMove(icon, 12, 12);
            tryCompare(icon, "hover_tooltip", true);
            compare(background.opacity, 0.5);
            mouseMove(top, 300, 250);
            tryCompare(icon, "hover_tooltip", false);
            compare(background.opacity, 0);
        }

        // The control Tab gives the keyboard focus to, the only one in the window.
        function tabTo(component, props) {
            const control = createTemporaryObject(component, top, props);
            keyClick(Qt.Key_Tab);
            tryVerify(() => control.activeFocus, 1000, "Tab reaches the control");
            return control;
        }

        function isAccent(color) {
            return Qt.colorEqual(color, Theme.accent);
        }

        // A point of each side of the frame, 2 outside the control's edges (the frame is 1 to 3 out).
        function frameSides(control) {
            const x = control.x, y = control.y, w = control.width, h = control.height;
            return [[x - 2, y + h / 2], [x + w + 2, y + h / 2], [x + w / 2, y - 2], [x + w / 2, y + h + 2]];
        }

        function test_focusFrameShowsWhereTheKeysAct_data() {
            return [{
                    "tag": "custom button",
                    "component": customComponent
                }, {
                    "tag": "primary button",
                    "component": primaryComponent
                }, {
                    "tag": "check box",
                    "component": checkBoxComponent
                }, {
                    "tag": "icon",
                    "component": iconComponent
                }, {
                    "tag": "radio button",
                    "component": radioComponent
                }, {
                    "tag": "picker",
                    "component": comboComponent
                }, {
                    "tag": "slider",
                    "component": sliderComponent
                }];
        }

        function test_focusFrameShowsWhereTheKeysAct(data) {
            const control = createTemporaryObject(data.component, top, {
                    "x": 60,
                    "y": 60
                });
            const before = grabImage(top);
            for (const [px, py] of frameSides(control))
                verify(!isAccent(before.pixel(px, py)), data.tag + " unfocused at " + px + "," + py);
            keyClick(Qt.Key_Tab);
            tryVerify(() => control.activeFocus, 1000, "Tab reaches the control");
            const after = grabImage(top);
            for (const [px, py] of frameSides(control))
                verify(isAccent(after.pixel(px, py)), data.tag + " framed at " + px + "," + py + ": " + after.pixel(px, py));
        }

        SignalSpy {
            id: clicks

            signalName: "clicked"
        }

        function test_spaceAndEnterPress_data() {
            const rows = [];
            const controls = [["custom button", customComponent], ["check box", checkBoxComponent], ["icon", iconComponent], ["radio button", radioComponent]];
            for (const [tag, component] of controls)
                for (const [name, key] of [["Space", Qt.Key_Space], ["Return", Qt.Key_Return], ["Enter", Qt.Key_Enter]])
                    rows.push({
                            "tag": tag + ", " + name,
                            "component": component,
                            "key": key
                        });
            return rows;
        }

        function test_spaceAndEnterPress(data) {
            const control = tabTo(data.component, {
                    "x": 20,
                    "y": 20
                });
            clicks.clear();
            clicks.target = control;
            keyClick(data.key);
            compare(clicks.count, 1);
        }

        // The arrows move the choice through the options shown and enabled, each move a click;
        // past either end nothing changes.
        function test_arrowsMoveTheChoiceInItsGroup_data() {
            return [{
                    "tag": "Down and Up",
                    "forward": Qt.Key_Down,
                    "back": Qt.Key_Up
                }, {
                    "tag": "Right and Left",
                    "forward": Qt.Key_Right,
                    "back": Qt.Key_Left
                }];
        }

        function test_arrowsMoveTheChoiceInItsGroup(data) {
            const group = createTemporaryObject(radioGroupComponent, top, {
                    "x": 20,
                    "y": 20
                });
            const first = group.children[0], hidden = group.children[1];
            const third = group.children[2], disabled = group.children[3];
            const choices = [];
            for (let i = 0; i < group.children.length; ++i) {
                const option = group.children[i];
                option.clicked.connect(() => choices.push(option.text));
            }
            keyClick(Qt.Key_Tab);
            tryVerify(() => first.activeFocus, 1000, "Tab reaches the first option");
            keyClick(data.forward);
            verify(third.activeFocus, "the next option shown takes the focus");
            compare([first.checked, third.checked], [false, true]);
            compare(choices, ["Third"]);
            keyClick(data.forward);
            verify(third.activeFocus, "nothing past the last enabled option");
            compare(choices, ["Third"]);
            keyClick(data.back);
            verify(first.activeFocus);
            compare([first.checked, third.checked], [true, false]);
            keyClick(data.back);
            compare(choices, ["Third", "First"]);
            compare([hidden.checked, disabled.checked], [false, false]);
        }

        function test_enterOpensThePicker_data() {
            return [{
                    "tag": "Space",
                    "key": Qt.Key_Space
                }, {
                    "tag": "Return",
                    "key": Qt.Key_Return
                }, {
                    "tag": "Enter",
                    "key": Qt.Key_Enter
                }];
        }

        function test_enterOpensThePicker(data) {
            const picker = tabTo(comboComponent, {
                    "x": 20,
                    "y": 20
                });
            keyClick(data.key);
            tryCompare(picker.popup, "opened", true);
            // The choices are named by their texts.
            const names = Bench.accessibleNodes(picker.popup.contentItem).map(node => node.name);
            compare(names, ["0.3 m", "0.5 m", "1 m"]);
            picker.popup.close();
        }

        // What a screen reader reads of the custom controls: their role and value, a progress
        // bar's in percent.
        function test_readersFindRoleAndValue_data() {
            return [{
                    "tag": "slider",
                    "component": sliderComponent,
                    "props": {},
                    "role": Accessible.Slider,
                    "value": [2, -5, 5],
                    "description": ""
                }, {
                    "tag": "progress bar",
                    "component": barComponent,
                    "props": {
                        "value": 0.25
                    },
                    "role": Accessible.ProgressBar,
                    "value": [25, 0, 100],
                    "description": ""
                }];
        }

        function test_readersFindRoleAndValue(data) {
            const holder = createTemporaryObject(holderComponent, top);
            data.component.createObject(holder, data.props);
            const nodes = Bench.accessibleNodes(holder);
            compare(nodes.length, 1);
            compare(nodes[0].role, data.role);
            compare([nodes[0].value, nodes[0].minimum, nodes[0].maximum], data.value);
            compare(nodes[0].description, data.description);
        }

        // A text is read by its text and is no place for the focus, which Tab never gives it.
        function test_aTextIsReadButNotFocusable() {
            const holder = createTemporaryObject(holderComponent, top);
            labelComponent.createObject(holder);
            const nodes = Bench.accessibleNodes(holder);
            compare(nodes.map(node => [node.name, node.focusable]), [["A text", false]]);
        }

        // A disabled control says so; a button named by its subject keeps its visible text.
        function test_readersHearUnavailableAndSubject() {
            const holder = createTemporaryObject(holderComponent, top);
            customComponent.createObject(holder, {
                    "enabled": false
                });
            radioComponent.createObject(holder, {
                    "enabled": false
                });
            customComponent.createObject(holder, {
                    "subject": "AF/MF switch"
                });
            const nodes = Bench.accessibleNodes(holder);
            compare(nodes.map(node => [node.name, node.description]), [["Custom", qsTrId("Accessible_Unavailable")], ["Radio", qsTrId("Accessible_Unavailable")], ["Custom: AF/MF switch", ""]]);
            compare(holder.children[2].text, "Custom");
        }

        function test_focusScrollsTheControlIntoView() {
            const view = createTemporaryObject(scrollComponent, top);
            const steps = [];
            // The buttons lie in a Column inside the view's Flickable.
            findButtons(view, steps);
            compare(steps.length, 6);
            for (const step of steps) {
                keyClick(Qt.Key_Tab);
                tryVerify(() => step.activeFocus, 1000, step.text + " takes the focus");
                const place = step.mapToItem(view, 0, 0);
                verify(place.y - 3 >= 0 && place.y + step.height + 3 <= view.height, step.text + " at " + place.y + " lies in view, frame and all");
            }
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            tryVerify(() => steps[4].activeFocus, 1000);
            verify(steps[4].mapToItem(view, 0, 0).y - 3 >= 0, "back up, the previous step shows too");
        }

        function findButtons(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.text !== undefined && child.activeFocusOnTab)
                    found.push(child);
                else
                    findButtons(child, found);
            }
        }

        function test_arrowsKeepTheirSize() {
            const row = createTemporaryObject(arrowsComponent, top);
            // The triangle plus its padding on every side.
            compare(row.children[0].implicitWidth, 20 + 2 * 5);
            compare(row.children[0].implicitHeight, 20 + 2 * 5);
            compare(row.children[1].implicitWidth, 15 + 2 * 1);
            compare(row.children[1].implicitHeight, 15 + 2 * 1);
        }
    }
}
