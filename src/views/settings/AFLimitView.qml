import QtQuick
import QtQuick.Layouts
import Lens.Views.Settings

// The AF-limit range of a switch position: the row of the position's own preset.
ColumnLayout {
    id: root

    required property int sw_id

    spacing: 0

    AFLimitItemView {
        Layout.fillWidth: true
        aflim_id: ButtonFunctionPage.afLimitPreset(root.sw_id)
    }
}
