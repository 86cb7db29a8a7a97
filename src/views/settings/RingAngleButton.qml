import QtQuick
import Lens.Views.Controls

// One angle of the ring angle selector, drawn as a toggle button: no fill until the pointer is
// over it, the current angle on the accent colour. The angles are one group of radio buttons, so
// that screen readers hear which is chosen and the arrow keys move the choice as in the other
// groups; a choice changes nothing by itself, the model marks the angle it holds. While the
// selector is disabled the chosen label takes the label colour, as the window's other disabled
// texts do: white would fade into the faded accent.
RadioButton {
    id: control

    property bool marked: false

    checkable: false
    checked: control.marked
    padding: 5
    indicator: null

    contentItem: ButtonLabel {
        text: control.text
        font: control.font
        foreground: control.marked && control.enabled ? "white" : Theme.primaryForeground
        fixedWidth: 50
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: control.padding
            visible: control.marked
            color: Theme.accent
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.hoverBackground
            opacity: control.hovered ? 0.2 : 0
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: control.hovered ? Theme.accent : "gray"
        }
    }
}
