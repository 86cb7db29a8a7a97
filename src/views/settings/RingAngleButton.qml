import QtQuick
import Lens.Views.Controls

// One angle of the ring angle selector; the current angle stands on the accent colour.
ToggleButtonStyle {
    id: control

    property bool marked: false

    base_alpha: 0.0
    labelWidth: 50
    foreground: control.marked ? "white" : Theme.primaryForeground

    // Behind the label, above the style's fill.
    Rectangle {
        z: -0.5
        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight
        visible: control.marked
        color: Theme.accent
    }
}
