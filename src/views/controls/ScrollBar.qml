import QtQuick
import QtQuick.Templates as T
import Lens.Views.Controls

// A thin scroll bar that shows while its view can scroll.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height

    contentItem: Rectangle {
        implicitWidth: 6
        implicitHeight: 6
        radius: 3
        color: control.pressed ? Theme.accent : Theme.hoverBackground
        opacity: control.policy === T.ScrollBar.AlwaysOn || (control.size < 1.0) ? 0.7 : 0
    }
}
