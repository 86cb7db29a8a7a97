import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The AF fine-adjustment row: the current correction value, and Change to open its popup.
SettingRowFrame {
    title: qsTrId("Adjustment_AfRevision")
    changeLabelPadding: 5
    valueSpacing: 10
    onChangeClicked: App.popup.showPopup(PopupIds.AdjustmentPinto, -1)

    SettingPageRows {
        id: rows
    }

    LabelText {
        text: qsTrId("Home_AfCustomize")
    }

    LabelText {
        objectName: "rowValue"
        text: rows.pintoLabel
    }

    Item {
        Layout.fillWidth: true
    }
}
