import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls

// One procedure of the connection page: its title band, its drawing and its connect button.
Rectangle {
    id: root

    required property string title
    required property Component drawing

    signal connectClicked

    implicitHeight: column.implicitHeight
    color: Theme.connectViewBackground

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: titleText.implicitHeight + 10
            color: Theme.headerBackground

            LabelText {
                id: titleText

                x: 5
                y: 5
                width: parent.width - 10
                text: root.title
                font.bold: true
                wrapMode: Text.WordWrap
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Loader {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                sourceComponent: root.drawing
            }

            PrimaryButtonStyle {
                objectName: "connectButton"
                Layout.margins: 10
                Layout.alignment: Qt.AlignVCenter
                base_alpha: 0.9
                labelMinWidth: 80
                text: qsTrId("Connect_LensConnect")
                subject: root.title
                onClicked: root.connectClicked()
            }
        }
    }
}
