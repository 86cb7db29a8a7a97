import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The frame the setting popups share: a header row of the popup's picture, its title, its
// selection box and its help and web icons; any further rows; then Back and Return, side by
// side in the middle. The whole stands on a square box that casts a shadow. Screen readers hear
// it as a dialog named by its title.
Item {
    id: root

    required property string icon
    required property string title
    property real iconTopPadding: 8
    property real titleWidth: 125
    property real titleLeadingPadding: 0
    property real leadingPadding: 10
    property real buttonMinWidth: 80
    // The selection box, in the header row.
    default property alias selection: selectionBox.data
    // The rows between the header and the buttons.
    property alias rows: middleRows.data

    signal helpClicked
    signal webClicked

    implicitWidth: column.width + root.leadingPadding + 20
    implicitHeight: column.implicitHeight + 40
    Accessible.role: Accessible.Dialog
    Accessible.name: root.title
    Accessible.ignored: Layers.covered(root)

    SettingPopupBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column

        x: root.leadingPadding
        y: 20
        width: 600

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            Image {
                Layout.preferredWidth: 32
                Layout.alignment: Qt.AlignVCenter
                Layout.topMargin: root.iconTopPadding
                Layout.leftMargin: 5
                Layout.bottomMargin: 2
                source: Theme.image(root.icon)
                fillMode: Image.Pad
            }

            LabelText {
                objectName: "popupTitle"
                Layout.preferredWidth: root.titleWidth - 10
                Layout.alignment: Qt.AlignVCenter
                Layout.topMargin: 7
                Layout.bottomMargin: 7
                Layout.leftMargin: 5 + root.titleLeadingPadding
                Layout.rightMargin: 10
                text: root.title
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                partOfName: true
            }

            ColumnLayout {
                id: selectionBox

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 0
            }

            Icon {
                objectName: "helpIcon"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                image: "icon_help"
                text: qsTrId("Accessible_Help")
                subject: root.title
                onClicked: root.helpClicked()
            }

            Icon {
                objectName: "webIcon"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                image: "icon_web"
                text: qsTrId("Accessible_WebHelp")
                subject: root.title
                onClicked: root.webClicked()
            }
        }

        ColumnLayout {
            id: middleRows

            Layout.fillWidth: true
            spacing: 0
        }

        SettingPopupButtons {
            Layout.fillWidth: true
            Layout.topMargin: 5
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            buttonMinWidth: root.buttonMinWidth
            onBackClicked: SettingPopupActions.back()
        }
    }
}
