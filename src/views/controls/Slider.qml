import QtQuick
import QtQuick.Templates as T
import Lens.Views.Controls

// A horizontal slider in the window's own drawing. Screen readers read its range from
// `minimumValue` and `maximumValue`.
T.Slider {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitHandleHeight + topPadding + bottomPadding)
    padding: 6
    readonly property real minimumValue: control.from
    readonly property real maximumValue: control.to

    hoverEnabled: true
    Accessible.description: control.enabled ? "" : qsTrId("Accessible_Unavailable")
    Accessible.ignored: Layers.covered(control)

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 200
        implicitHeight: 4
        width: control.availableWidth
        height: implicitHeight
        radius: 2
        color: Theme.hoverBackground
        opacity: control.enabled ? 0.6 : 0.2

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: 9
        color: control.pressed ? Theme.buttonBackgroundSide : Theme.buttonBackgroundCenter
        border.width: 1
        border.color: control.hovered || control.pressed || control.activeFocus ? Theme.accent : "gray"
    }

    FocusFrame {
    }
}
