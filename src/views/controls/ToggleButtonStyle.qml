import QtQuick
import Lens.Views.Controls

// The angle buttons of the ring angle selector: no fill until the pointer is over them.
CustomButtonStyleView {
    id: control

    base_alpha: 0.0
    labelShadow: CustomButtonStyleView.NoShadow
    buttonShadow: false
    fillColor: Theme.hoverBackground
    fillOpacity: control.isOverButton ? control.base_alpha + 0.2 : control.base_alpha
}
