import QtQuick
import Qt5Compat.GraphicalEffects

// The shadow of an item drawn as one group: `layer.enabled: SceneEffects.available` and
// `layer.effect: ShadowEffect { ... }` on that item.
DropShadow {
    radius: 2
    samples: 2 * Math.ceil(radius) + 1
    color: "black"
    horizontalOffset: 0
    verticalOffset: 0
    transparentBorder: true
}
