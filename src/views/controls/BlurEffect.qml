import QtQuick

// The blur of an item drawn as one group, as layer.effect of that item; like ShadowEffect, its
// drawing is loaded only when a blur is made.
Item {
    id: root

    // The item's layer, which the layer hands to its effect.
    property var source
    property real radius: 2

    Loader {
        id: drawing

        anchors.fill: parent
        source: "effects/BlurDrawing.qml"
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
}
