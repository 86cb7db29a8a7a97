import QtQuick
import Qt5Compat.GraphicalEffects

// The drawing behind BlurEffect, loaded only where shader effects can be drawn.
FastBlur {
    transparentBorder: false
}
