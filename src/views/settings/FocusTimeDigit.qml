import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// One digit of a focus time in its box, with its up and down step beside it.
RowLayout {
    id: root

    required property int value

    signal upClicked
    signal downClicked

    spacing: 0

    Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        color: "transparent"
        border.width: 1
        border.color: "gray"

        SettingText {
            objectName: "digit"
            anchors.centerIn: parent
            text: root.value.toString()
            font.pixelSize: Theme.titleSize
        }
    }

    Column {
        Layout.alignment: Qt.AlignVCenter
        spacing: 0

        CustomUpDownButtonStyle {
            objectName: "upButton"
            base_alpha: 1.0
            arrow: "up"
            Accessible.name: qsTrId("Accessible_FocusTimeUp")
            onClicked: root.upClicked()
        }

        CustomUpDownButtonStyle {
            objectName: "downButton"
            base_alpha: 1.0
            arrow: "down"
            Accessible.name: qsTrId("Accessible_FocusTimeDown")
            onClicked: root.downClicked()
        }
    }
}
