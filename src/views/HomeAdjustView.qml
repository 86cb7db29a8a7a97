import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The home tile of the AF fine adjustment: its current value.
HomeTile {
    id: root

    required property HomeTiles tiles

    objectName: "adjustTile"
    titleKey: "Home_Adjustment"
    image: "image_adjustment"
    menu: MenuIds.ADJUSTMENT

    HomeValueRow {
        objectName: "adjustRow"
        Layout.fillWidth: true
        visible: root.tiles.adjustRow
        titleKey: "Home_AfCustomize"
        value: root.tiles.pintoText
    }
}
