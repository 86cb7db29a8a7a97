import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The focus-ring direction row: its current direction, and Change to open its popup.
SettingRowFrame {
    title: qsTrId("Home_RingDirectionSetting")
    onChangeClicked: App.popup.showPopup(PopupIds.RingDirection, -1)

    SettingPageRows {
        id: rows
    }

    LabelText {
        objectName: "rowValue"
        text: rows.directionLabel
    }

    Item {
        Layout.fillWidth: true
    }
}
