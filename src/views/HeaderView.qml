import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The band across the top: whether a lens is connected, and which, with the button that removes
// it (absent while a firmware update is pending or running). Screen readers read the lens's names
// as one text.
Item {
    id: root

    readonly property bool connected: App.connect_state === ConnectStates.CONNECT_COMPLETE

    implicitHeight: 50
    height: 50

    Rectangle {
        anchors.fill: parent
        color: Theme.primaryBackground
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        LabelText {
            objectName: "lensDisconnected"
            visible: !root.connected
            text: qsTrId("Header_LensDisconnected")
            font.pixelSize: 16
            font.bold: true
        }

        RowLayout {
            id: lensName

            visible: root.connected
            spacing: 10
            Accessible.role: Accessible.Paragraph
            Accessible.name: (productName.text + " " + modelName.text).trim()
            Accessible.ignored: Layers.covered(lensName)

            LabelText {
                id: productName

                objectName: "productName"
                text: App.basic_info.productName
                font.pixelSize: 16
                font.bold: true
                partOfName: true
            }

            LabelText {
                id: modelName

                objectName: "modelName"
                text: "Model " + App.basic_info.modelName
                font.pixelSize: 16
                font.bold: true
                partOfName: true
            }
        }

        Item {
            Layout.fillWidth: true
        }

        PrimaryButtonStyle {
            objectName: "lensRemovalButton"
            visible: root.connected && App.show_menu
            base_alpha: 0.9
            text: qsTrId("Header_LensRemoval")
            iconSource: Theme.image("icon_disconnect")
            onClicked: LensRemoval.confirm()
        }
    }
}
