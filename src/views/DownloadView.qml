import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The firmware page while an update runs: its title and the progress of the transfer.
Item {
    id: root

    property real value: 0

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        Item {
            Layout.fillHeight: true
        }

        LabelText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("Firmware_Updating")
        }

        ProgressBar {
            objectName: "progressBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 20
            Layout.margins: 10
            value: root.value
            name: qsTrId("Firmware_Updating")
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
