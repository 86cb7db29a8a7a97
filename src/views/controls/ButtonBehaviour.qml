import QtQuick
import Lens.Views.Controls

// What every button of the window does, without a style: a click (also Space or Enter while it
// has the keyboard focus, and the accessible press), the pointer over it, the focus frame, and
// its name for screen readers. A click gives it the keyboard focus, as a desktop's buttons take
// it, so that the focus comes back to it after what it opened. Plain Qt Quick, so that the
// window's first frame needs no control library.
Item {
    id: control

    property string text
    property font font
    // What the button acts on, where its text alone does not tell it from its neighbours ("Select"
    // of each function): screen readers name it "text: subject".
    property string subject
    // Escape presses it while it is shown and enabled, as a dialog's Escape presses Cancel: the
    // window's root looks for it in the overlay on top.
    property bool cancels: false
    // The answer of an overlay that the focus starts on, so that Enter gives it as a dialog's
    // default button does.
    property bool isDefault: false
    property alias cursorShape: hover.cursorShape
    // How far the focus frame stands outside the button; negative inside it.
    property real focusOutset: 3
    readonly property bool hovered: hover.hovered
    readonly property bool pressed: tap.pressed

    signal clicked

    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: control.subject === "" ? control.text : qsTrId("Accessible_ButtonFor").arg(control.text).arg(control.subject)
    Accessible.description: control.enabled ? "" : qsTrId("Accessible_Unavailable")
    Accessible.ignored: Layers.covered(control)
    Accessible.defaultButton: control.isDefault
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
        onTapped: {
            control.forceActiveFocus(Qt.MouseFocusReason);
            control.clicked();
        }
    }

    FocusFrame {
        outset: control.focusOutset
    }
}
