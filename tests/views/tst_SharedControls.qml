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
        id: arrowsComponent

        Row {
            LeftArrow {
            }
            UpArrow {
            }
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
