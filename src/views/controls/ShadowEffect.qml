import QtQuick

// The shadow of an item drawn as one group: `layer.enabled: SceneEffects.available` and
// `layer.effect: ShadowEffect { ... }` on that item. Its drawing is loaded when the first shadow
// is made, so that a renderer without shader effects never loads the effects at all.
Item {
    id: root

    // The item's layer, which the layer hands to its effect.
    property var source
    property real radius: 2
    property color color: "black"
    property real horizontalOffset: 0
    property real verticalOffset: 0

    Loader {
        id: drawing

        anchors.fill: parent
        source: "effects/DropShadowDrawing.qml"
    }

    Binding {
        target: drawing.item
        property: "source"
        value: root.source
    }

    Binding {
        target: drawing.item
        property: "radius"
        value: root.radius
    }

    Binding {
        target: drawing.item
        property: "color"
        value: root.color
    }

    Binding {
        target: drawing.item
        property: "horizontalOffset"
        value: root.horizontalOffset
    }

    Binding {
        target: drawing.item
        property: "verticalOffset"
        value: root.verticalOffset
    }
}
