import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// What the utility sends and keeps, the link to the privacy page, and the way back.
Item {
    id: root

    readonly property bool hover_link: linkHover.hovered
    readonly property string address: qsTrId("VersionInfo_PersonalInformation_URL")

    signal back

    ScrollView {
        id: scroll

        anchors.fill: parent
        anchors.margins: 10

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 8

            Text {
                objectName: "personalInfoText"
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTrId("VersionInfo_PersonalInformation_Contents")
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontSize
                color: Theme.primaryLabel
                wrapMode: Text.WordWrap
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 10

                Text {
                    objectName: "personalInfoLink"
                    text: root.address
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontSize
                    font.underline: root.hover_link
                    color: Theme.linkBlue
                    Accessible.role: Accessible.Link
                    Accessible.name: root.address
                    Accessible.onPressAction: WebLink.open(root.address)

                    HoverHandler {
                        id: linkHover

                        cursorShape: Qt.PointingHandCursor
                    }

                    TapHandler {
                        onTapped: WebLink.open(root.address)
                    }
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            CustomButtonStyle {
                objectName: "backButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 10
                base_alpha: 1.0
                text: qsTrId("VersionInfo_Back")
                iconSource: Theme.image("icon_prev")
                onClicked: root.back()
            }
        }
    }
}
