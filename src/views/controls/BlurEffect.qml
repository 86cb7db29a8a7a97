import QtQuick
import Qt5Compat.GraphicalEffects

// The blur of an item drawn as one group, as layer.effect of that item.
FastBlur {
    radius: 2
    transparentBorder: false
}
