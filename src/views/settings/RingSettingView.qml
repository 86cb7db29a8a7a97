import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The focus-ring page: a row for each focus-ring setting the lens has, and Return to the home
// page below them, at the top of the area.
PagePane {
    id: root

    title: qsTrId("Menu_RingFocusSetting")

    SettingPageRows {
        id: rows
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 10

        RingSettingDirectionView {
            objectName: "directionRow"
            Layout.fillWidth: true
            visible: rows.directionShown
        }

        RingSettingResponseView {
            objectName: "responseRow"
            Layout.fillWidth: true
            visible: rows.responseShown
        }

        ReturnToHomeButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 5
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
