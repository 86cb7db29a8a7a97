import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The home screen's tiles: one for each group of settings the lens supports, each with the
// button to the group's page. Pointing at a tile highlights its part of the lens picture.
ColumnLayout {
    id: root

    required property HomeTiles tiles

    signal hoverSwitchButton(bool hovered)
    signal hoverButton(bool hovered)
    signal hoverRing(bool hovered)

    spacing: 10

    HomeSwitchButtonView {
        id: switchTile

        Layout.fillWidth: true
        visible: root.tiles.switchTile
        positions: root.tiles.switchRows
        onHoveredChanged: root.hoverSwitchButton(switchTile.hovered)
    }

    HomeButtonView {
        id: buttonTile

        Layout.fillWidth: true
        visible: root.tiles.buttonTile
        onHoveredChanged: root.hoverButton(buttonTile.hovered)
    }

    HomeRingView {
        id: ringTile

        Layout.fillWidth: true
        visible: root.tiles.ringTile
        tiles: root.tiles
        onHoveredChanged: root.hoverRing(ringTile.hovered)
    }

    HomeAdjustView {
        Layout.fillWidth: true
        visible: root.tiles.adjustTile
        tiles: root.tiles
    }
}
