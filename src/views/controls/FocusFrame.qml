import QtQuick
import Lens.Views.Controls

// The frame that shows which control a key acts on: the accent colour around its parent, the
// control, while it has the keyboard focus. Outside the control by `outset`, so that it shows on
// any fill; rows that touch their neighbours take it inside (a negative outset).
Rectangle {
    id: frame

    // The focus itself, not a control's `visualFocus`: that ends when a change locks the window
    // for its write, and the focus comes back to the control after it without a reason that
    // counts as the keyboard's. Only while the keys were the last input, as a browser's focus
    // ring: after a click the frame stays off until the next key.
    readonly property bool shown: (frame.parent ? frame.parent.activeFocus : false) && FocusRules.framesShown
    property real outset: 3

    objectName: "focusFrame"
    // Over what the control draws of itself.
    z: 1
    anchors.fill: parent
    anchors.margins: -frame.outset
    visible: frame.shown
    color: "transparent"
    border.width: Theme.focusFrameWidth
    border.color: Theme.accent
}
