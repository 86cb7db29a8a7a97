import QtQuick
import Qt5Compat.GraphicalEffects

// The drawing behind ShadowEffect, loaded only where shader effects can be drawn.
DropShadow {
    samples: 2 * Math.ceil(radius) + 1
    transparentBorder: true
}
