import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings
import Lens.Views

// The home tile of the custom button, for a lens without a custom switch: its current function.
HomeTile {
    objectName: "buttonTile"
    titleKey: "Home_ButtonSetting"
    image: "image_custom_button"
    menu: MenuIds.CBT_SETTING
    buttonRightPadding: 5

    ReferenceButtonItemView {
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        sw_id: 0
    }
}
