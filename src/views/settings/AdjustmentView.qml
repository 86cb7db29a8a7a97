import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The AF fine-adjustment page: its row, where the lens has the adjustment, and Return to the home
// page below it, in the vertical middle of the area.
PagePane {
    id: root

    title: qsTrId("Menu_Adjustment")

    SettingPageRows {
        id: rows
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 20
        spacing: 10

        AdjustmentPintoView {
            objectName: "pintoRow"
            Layout.fillWidth: true
            visible: rows.pintoShown
        }

        ReturnToHomeButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 5
        }
    }
}
