import QtQuick
import Lens.Views.Controls

// The 20 × 20 up and down arrow buttons of the focus-time digits, without padding.
CustomButtonStyleView {
    padding: 0
    labelWidth: 20
    labelMinHeight: 20
    implicitHeight: 20
    gradientFill: true
}
