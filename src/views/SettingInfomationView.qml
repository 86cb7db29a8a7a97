import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The home screen's tiles: one for each group of settings the lens supports, each with the
// button to the group's page. Pointing at a tile highlights its part of the lens picture.
ColumnLayout {
    id: root

    required property HomeTiles tiles

    // The pointer is on the tile of the switch, of the button or of the ring.
    readonly property bool switchButtonHovered: switchTile.visible && switchTile.hovered
    readonly property bool buttonHovered: buttonTile.visible && buttonTile.hovered
    readonly property bool ringHovered: ringTile.visible && ringTile.hovered

    spacing: 10

    HomeSwitchButtonView {
        id: switchTile

        Layout.fillWidth: true
        visible: root.tiles.switchTile
        positions: root.tiles.switchRows
    }

    HomeButtonView {
        id: buttonTile

        Layout.fillWidth: true
        visible: root.tiles.buttonTile
    }

    HomeRingView {
        id: ringTile

        Layout.fillWidth: true
        visible: root.tiles.ringTile
        tiles: root.tiles
    }

    HomeAdjustView {
        Layout.fillWidth: true
        visible: root.tiles.adjustTile
        tiles: root.tiles
    }
}
