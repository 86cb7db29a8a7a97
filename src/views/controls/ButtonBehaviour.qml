import QtQuick
import Lens.Views.Controls

// What every button of the window does, without a style: a click (also Space or Enter while it
// has the keyboard focus, and the accessible press), the pointer over it, and its text for screen
// readers. Plain Qt Quick, so that the window's first frame needs no control library.
Item {
    id: control

    property string text
    property font font
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed

    signal clicked

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: control.text
    Accessible.onPressAction: control.clicked()
    Keys.onSpacePressed: control.clicked()
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    HoverHandler {
        id: hover

        enabled: control.enabled
    }

    TapHandler {
        id: tap

        enabled: control.enabled
        onTapped: control.clicked()
    }
}
