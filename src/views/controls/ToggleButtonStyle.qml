import QtQuick
import Lens.Views.Controls

// A choice drawn as a toggle button (the angles of the ring angle selector): no fill until the
// pointer is over it, and `marked` on the accent colour with a white label. It is one radio button of the group beside it (the ring angles), so that screen
// readers hear which is chosen and the arrow keys move the choice as in the other groups. A
// choice changes nothing by itself: its owner marks the one it holds. While disabled the marked
// label takes the label colour, as the window's other disabled texts do: white would fade into
// the faded accent.
RadioButton {
    id: control

    property bool marked: false
    // The fill while the pointer is away; over the button it is 0.2 deeper.
    property real base_alpha: 0.0
    property real labelWidth: 50
    readonly property bool isOverButton: control.hovered

    checkable: false
    checked: control.marked
    padding: 5
    indicator: null

    contentItem: ButtonLabel {
        text: control.text
        font: control.font
        foreground: control.marked && control.enabled ? "white" : Theme.primaryForeground
        fixedWidth: control.labelWidth
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.margins: control.padding
            visible: control.marked
            color: Theme.accent
        }

        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            color: Theme.hoverBackground
            opacity: control.isOverButton ? control.base_alpha + 0.2 : control.base_alpha
        }

        Rectangle {
            objectName: "border"
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: control.isOverButton ? Theme.accent : "gray"
        }
    }
}
