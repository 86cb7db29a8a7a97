import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// What the utility sends and keeps, the link to the privacy page, and the way back.
Item {
    id: root

    readonly property bool hover_link: link.hovered
    readonly property string address: qsTrId("VersionInfo_PersonalInformation_URL")

    signal back

    ScrollView {
        id: scroll

        objectName: "personalInfoScroll"
        anchors.fill: parent
        anchors.margins: 10
        scrollsByKeys: true
        Accessible.name: qsTrId("VersionInfo_PersonalInformation")

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 8

            LabelText {
                objectName: "personalInfoText"
                Layout.fillWidth: true
                Layout.topMargin: 20
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTrId("VersionInfo_PersonalInformation_Contents")
                wrapMode: Text.WordWrap
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 10

                ButtonBehaviour {
                    id: link

                    objectName: "personalInfoLink"
                    implicitWidth: linkText.implicitWidth
                    implicitHeight: linkText.implicitHeight
                    text: root.address
                    font.pixelSize: Theme.fontSize
                    font.underline: root.hover_link
                    cursorShape: Qt.PointingHandCursor
                    Accessible.role: Accessible.Link
                    onClicked: WebLink.open(root.address)

                    Text {
                        id: linkText

                        text: link.text
                        textFormat: Text.PlainText
                        font: link.font
                        color: Theme.linkBlue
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
