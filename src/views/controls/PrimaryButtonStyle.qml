import QtQuick
import Lens.Views.Controls

// The filled accent-coloured button that opens a page or answers a message.
CustomButtonStyleView {
    id: control

    base_alpha: 0.9
    foreground: "white"
    labelShadow: CustomButtonStyleView.DarkShadow
    restingBorder: "white"
    fillColor: Theme.accent
    fillOpacity: control.isOverButton ? control.base_alpha + 0.1 : control.base_alpha
}
