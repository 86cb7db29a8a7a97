import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The ring angle selector: a button for each angle the lens allows, the current one marked, and
// two steps below. Each click writes the angle at once. Greyed out and deaf to clicks while the
// ring response is non-linear, which does not use the angle. Screen readers hear the angles as one
// group of radio buttons and the steps with the angle they change it from.
Item {
    id: root

    readonly property list<string> angleLabels: [qsTrId("90"), qsTrId("180"), qsTrId("270"), qsTrId("360")]

    implicitWidth: column.implicitWidth + 20
    implicitHeight: column.implicitHeight + 20
    enabled: angles.enabled
    opacity: angles.enabled ? 1.0 : 0.3

    RingAngleSelection {
        id: angles
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Item {
                Layout.fillWidth: true
            }

            ToggleButtonStyle {
                objectName: "angle0"
                visible: angles.selectable[0]
                base_alpha: 0.0
                marked: angles.current === 0
                text: root.angleLabels[0]
                onClicked: angles.setRingAngle(0)
            }

            ToggleButtonStyle {
                objectName: "angle1"
                visible: angles.selectable[1]
                base_alpha: 0.0
                marked: angles.current === 1
                text: root.angleLabels[1]
                onClicked: angles.setRingAngle(1)
            }

            ToggleButtonStyle {
                objectName: "angle2"
                visible: angles.selectable[2]
                base_alpha: 0.0
                marked: angles.current === 2
                text: root.angleLabels[2]
                onClicked: angles.setRingAngle(2)
            }

            ToggleButtonStyle {
                objectName: "angle3"
                visible: angles.selectable[3]
                base_alpha: 0.0
                marked: angles.current === 3
                text: root.angleLabels[3]
                onClicked: angles.setRingAngle(3)
            }

            Item {
                Layout.fillWidth: true
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20

            Item {
                Layout.fillWidth: true
            }

            CustomButtonStyle {
                objectName: "angleDown"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                base_alpha: 1.0
                arrow: "left"
                Accessible.name: qsTrId("Accessible_StepNow").arg(qsTrId("Accessible_AngleDown")).arg(root.angleLabels[angles.current] ?? "")
                onClicked: angles.decrementAngle()
            }

            CustomButtonStyle {
                objectName: "angleUp"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                base_alpha: 1.0
                arrow: "right"
                Accessible.name: qsTrId("Accessible_StepNow").arg(qsTrId("Accessible_AngleUp")).arg(root.angleLabels[angles.current] ?? "")
                onClicked: angles.incrementAngle()
            }

            Item {
                Layout.fillWidth: true
            }
        }
    }
}
