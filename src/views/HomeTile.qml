import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// What the home screen's tiles share: a title, the group's picture, the button that opens the
// group's setting page, and the tile's own content beside them.
Rectangle {
    id: root

    required property string titleKey
    required property string image
    required property int menu
    property real rowSpacing: 5
    property real buttonRightPadding: 10
    readonly property bool hovered: hoverHandler.hovered
    default property alias content: contentColumn.data

    color: Theme.primaryBackground
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        width: root.width
        spacing: root.rowSpacing

        LabelText {
            Layout.fillWidth: true
            Layout.topMargin: 5
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            text: qsTrId(root.titleKey)
            font.bold: true
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Image {
                objectName: "tileImage"
                Layout.alignment: Qt.AlignVCenter
                Layout.topMargin: 5
                Layout.leftMargin: 10
                Layout.bottomMargin: 10
                source: Theme.image(root.image)
            }

            PrimaryButtonStyle {
                objectName: "tileButton"
                Layout.alignment: Qt.AlignVCenter
                Layout.maximumWidth: 60
                Layout.margins: 10
                Layout.rightMargin: root.buttonRightPadding
                base_alpha: 0.9
                text: qsTrId("Home_SettingButton")
                subject: qsTrId(root.titleKey)
                onClicked: App.selected_menu = root.menu
            }

            ColumnLayout {
                id: contentColumn

                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                spacing: 0
            }
        }
    }

    HoverHandler {
        id: hoverHandler
    }
}
