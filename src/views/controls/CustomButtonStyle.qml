import QtQuick
import Lens.Views.Controls

// The ordinary button, drawn on the shared button gradient.
CustomButtonStyleView {
    gradientFill: true
}
