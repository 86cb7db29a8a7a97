import QtQuick
import Lens.Views.Controls

// One angle of the ring angle selector; the current angle stands on the accent colour, and
// screen readers hear it as the checked one. While the selector is disabled its label takes the
// label colour, as the window's other disabled texts do: white would fade into the faded accent.
ToggleButtonStyle {
    id: control

    property bool marked: false

    base_alpha: 0.0
    labelWidth: 50
    Accessible.checkable: true
    Accessible.checked: control.marked
    foreground: control.marked && control.enabled ? "white" : Theme.primaryForeground

    // Behind the style's fill, border and label, within the padding.
    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.margins: control.padding
        visible: control.marked
        color: Theme.accent
    }
}
