import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The firmware page once an update has ended: what became of it, and the button that lets the
// lens go and returns to the connection page.
Item {
    id: root

    // The update failed: the view says so rather than that it finished.
    property bool failed: false

    signal disconnect

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        Item {
            Layout.fillHeight: true
        }

        LabelText {
            objectName: "endText"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width - 40
            Layout.margins: 10
            text: root.failed ? qsTrId("Firmware_UpdateError") : qsTrId("Firmware_UpdateEnd")
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        CustomButtonStyle {
            objectName: "finishButton"
            Layout.alignment: Qt.AlignHCenter
            base_alpha: 1.0
            text: qsTrId("Firmware_LensRemoval")
            onClicked: root.disconnect()
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
