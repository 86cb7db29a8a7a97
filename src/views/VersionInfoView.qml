import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The version page: the utility's name and version, the notices, a note when a newer utility
// exists, and the way to the download page, the licence and the personal-information page.
PagePane {
    id: root

    // 0 the version page, 1 the licence, 2 the personal information.
    property int version_view_state: 0

    title: qsTrId("Menu_VersionInfo")
    onVersion_view_stateChanged: FocusRules.subPageShown(root.version_view_state !== 0)

    ColumnLayout {
        objectName: "versionPage"
        anchors.fill: parent
        visible: root.version_view_state === 0
        spacing: 8

        Item {
            Layout.fillHeight: true
        }

        Row {
            Layout.alignment: Qt.AlignHCenter

            LabelText {
                id: appName

                objectName: "appName"
                text: App.app_name
                font.pixelSize: Theme.titleSize
            }

            LabelText {
                id: trademark

                // Raised by a baseline offset of 20 in a row that centres its items: the offset grows
                // the mark's frame upwards by 20, so the centred mark stands 10 above the middle.
                y: (appName.height - trademark.height) / 2 - 10
                text: qsTrId("TM")
            }
        }

        LabelText {
            objectName: "versionLine"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("VersionInfo_Version") + " " + App.version
            font.pixelSize: Theme.titleSize
        }

        LabelText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("VersionInfo_Copyright")
        }

        LabelText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("VersionInfo_Trademark")
        }

        Item {
            Layout.preferredHeight: 20
        }

        LabelText {
            objectName: "updateExists"
            Layout.alignment: Qt.AlignHCenter
            visible: App.is_new
            text: qsTrId("VersionInfo_UpdateExist")
            color: Theme.errorRed
        }

        Item {
            Layout.preferredHeight: 10
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            CustomButtonStyle {
                objectName: "downloadButton"
                base_alpha: 1.0
                text: qsTrId("VersionInfo_DownLoad")
                iconSource: Theme.image("icon_popup")
                onClicked: WebLink.openLocalized("VersionInfo_DownLoadURL")
            }

            CustomButtonStyle {
                objectName: "licenseButton"
                base_alpha: 1.0
                text: qsTrId("VersionInfo_License")
                iconSource: Theme.image("icon_next")
                onClicked: root.version_view_state = 1
            }

            CustomButtonStyle {
                objectName: "personalInfoButton"
                base_alpha: 1.0
                text: qsTrId("VersionInfo_PersonalInformation")
                iconSource: Theme.image("icon_next")
                onClicked: root.version_view_state = 2
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    LicenseView {
        objectName: "licensePage"
        anchors.fill: parent
        visible: root.version_view_state === 1
        onBack: root.version_view_state = 0
    }

    PersonalInfoView {
        objectName: "personalInfoPage"
        anchors.fill: parent
        visible: root.version_view_state === 2
        onBack: root.version_view_state = 0
    }
}
