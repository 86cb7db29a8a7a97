import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The focus-ring response row: the current response (with the angle of a linear one), and Change
// to open its popup.
SettingRowFrame {
    title: qsTrId("Home_RingResponseSetting")
    onChangeClicked: App.popup.showPopup(PopupIds.RingResponse, -1)

    SettingPageRows {
        id: rows
    }

    LabelText {
        objectName: "rowValue"
        text: rows.responseLabel
    }

    Item {
        Layout.fillWidth: true
    }
}
