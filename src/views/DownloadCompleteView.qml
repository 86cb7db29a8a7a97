import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The firmware page once an update has ended: what became of it, and the button that lets the
// lens go and returns to the connection page. Screen readers hear the end text as the focus
// comes to the button.
Item {
    id: root

    // The update failed: the view says so rather than that it finished.
    property bool failed: false

    signal disconnect

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 10
        spacing: 8
        Accessible.role: Accessible.AlertMessage
        Accessible.name: endText.text
        Accessible.ignored: Layers.covered(column)

        Item {
            Layout.fillHeight: true
        }

        LabelText {
            id: endText

            objectName: "endText"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: root.width - 40
            Layout.margins: 10
            text: root.failed ? qsTrId("Firmware_UpdateError") : qsTrId("Firmware_UpdateEnd")
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            partOfName: true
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
