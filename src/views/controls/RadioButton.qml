import QtQuick
import QtQuick.Templates as T
import Lens.Views.Controls

// A radio button in the window's own drawing; Space or Enter chooses it while it has the
// keyboard focus.
T.RadioButton {
    id: control

    // What a click does: a checkable button is checked, and each reports the click.
    function choose() {
        if (control.checkable)
            control.checked = true;
        control.clicked();
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    spacing: 6
    hoverEnabled: true
    font.pixelSize: Theme.fontSize
    Accessible.name: control.text
    Accessible.description: control.enabled ? "" : qsTrId("Accessible_Unavailable")
    Accessible.ignored: Layers.covered(control)
    Keys.onReturnPressed: control.choose()
    Keys.onEnterPressed: control.choose()

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 8
        color: Theme.mainAreaBackground
        border.width: 1
        border.color: control.checked || control.hovered ? Theme.accent : "gray"
        opacity: control.enabled ? 1 : 0.3

        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: Theme.accent
            visible: control.checked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.primaryLabel
        opacity: control.enabled ? 1 : 0.3
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    FocusFrame {
    }
}
