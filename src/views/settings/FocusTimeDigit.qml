import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// One digit of a focus time in its box, with its up and down step beside it; screen readers name
// the steps by the digit's place and the digit it now holds.
RowLayout {
    id: root

    required property int value
    // The digit's place ("tenths of a second").
    required property string place

    signal upClicked
    signal downClicked

    // "Raise the digit: seconds, now 5"
    function stepName(step: string): string {
        return qsTrId("Accessible_StepNow").arg(qsTrId("Accessible_ButtonFor").arg(step).arg(root.place)).arg(root.value);
    }

    spacing: 0

    Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        color: "transparent"
        border.width: 1
        border.color: "gray"

        LabelText {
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
            Accessible.name: root.stepName(qsTrId("Accessible_FocusTimeUp"))
            onClicked: root.upClicked()
        }

        CustomUpDownButtonStyle {
            objectName: "downButton"
            base_alpha: 1.0
            arrow: "down"
            Accessible.name: root.stepName(qsTrId("Accessible_FocusTimeDown"))
            onClicked: root.downClicked()
        }
    }
}
