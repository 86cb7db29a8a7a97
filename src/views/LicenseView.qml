import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The licence of the utility and of what it ships with, and the way back.
Item {
    id: root

    signal back

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        ScrollView {
            id: scroll

            objectName: "licenseScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            scrollsByKeys: true
            Accessible.name: qsTrId("VersionInfo_License")

            LabelText {
                objectName: "licenseText"
                width: scroll.availableWidth
                padding: 20
                text: qsTrId("VersionInfo_License_Contents")
                wrapMode: Text.WordWrap
            }
        }

        CustomButtonStyle {
            objectName: "backButton"
            Layout.alignment: Qt.AlignHCenter
            base_alpha: 1.0
            text: qsTrId("VersionInfo_Back")
            iconSource: Theme.image("icon_prev")
            onClicked: root.back()
        }
    }
}
