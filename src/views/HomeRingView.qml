import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The home tile of the focus ring: its direction, response and rotation angle, each where the
// lens supports it; the angle only while the response is linear.
HomeTile {
    id: root

    required property HomeTiles tiles

    objectName: "ringTile"
    titleKey: "Home_RingSetting"
    image: "image_ring"
    menu: MenuIds.RING_SETTING

    HomeValueRow {
        objectName: "directionRow"
        Layout.fillWidth: true
        visible: root.tiles.directionRow
        titleKey: "Home_RingDirectionSetting"
        value: root.tiles.ringDirectionText
    }

    HomeValueRow {
        objectName: "responseRow"
        Layout.fillWidth: true
        visible: root.tiles.responseRow
        titleKey: "Home_RingResponseSetting"
        value: root.tiles.ringResponseText
    }

    HomeValueRow {
        objectName: "angleRow"
        Layout.fillWidth: true
        visible: root.tiles.angleRow
        titleKey: "Home_RingAngleSetting"
        value: root.tiles.ringAngleText
    }
}
