import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The firmware page: the lens's current and newest firmware, the release notes and the update;
// while an update runs its progress, and when it has ended the end view.
PagePane {
    id: root

    readonly property BasicInfoViewModel info: App.basic_info

    title: qsTrId("Menu_FirmwareInfo")

    Connections {
        target: FirmwareInfoFlow

        function onContentChanged() {
            FocusRules.pageContentReplaced();
        }
    }

    ColumnLayout {
        objectName: "firmwareVersionPage"
        anchors.fill: parent
        visible: FirmwareInfoFlow.content === FirmwareInfoFlow.VersionPage
        spacing: 8

        Item {
            Layout.fillHeight: true
        }

        LabelText {
            objectName: "currentVersion"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("Firmware_Current") + ":Ver. " + root.info.displayCurrentVersion
            font.pixelSize: Theme.headlineSize
            font.bold: true
        }

        LabelText {
            objectName: "latestVersion"
            Layout.alignment: Qt.AlignHCenter
            text: qsTrId("Firmware_Latest") + ":Ver. " + root.info.displayNewVersion
            font.pixelSize: Theme.headlineSize
            font.bold: true
        }

        LabelText {
            objectName: "updateExists"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            Layout.bottomMargin: 10
            visible: root.info.is_new
            text: qsTrId("Firmware_UpdateExists")
            color: Theme.errorRed
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            // The buttons show once the server has told of newer firmware, maybe after the page.
            onVisibleChildrenChanged: FocusRules.pageControlsShown()

            CustomButtonStyle {
                objectName: "releaseNotesButton"
                visible: FirmwareInfoFlow.releaseNotesShown
                base_alpha: 1.0
                text: qsTrId("Firmware_ContentConfirmation")
                iconSource: Theme.image("icon_popup")
                onClicked: FirmwareInfoFlow.openContentConfirmation()
            }

            CustomButtonStyle {
                objectName: "updateButton"
                visible: root.info.is_new
                base_alpha: 1.0
                text: qsTrId("Firmware_UpdateStart")
                iconSource: Theme.image("icon_next")
                onClicked: FirmwareInfoFlow.confirmUpdate()
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    DownloadView {
        objectName: "downloadView"
        anchors.fill: parent
        visible: FirmwareInfoFlow.content === FirmwareInfoFlow.Download
        value: App.download_progress
    }

    DownloadCompleteView {
        objectName: "downloadCompleteView"
        anchors.fill: parent
        visible: FirmwareInfoFlow.content === FirmwareInfoFlow.Complete
        failed: FirmwareInfoFlow.updateFailed
        onDisconnect: FirmwareInfoFlow.finishAndReturn()
    }
}
