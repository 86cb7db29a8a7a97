import QtQuick
import QtQuick.Templates as T
import Lens.Views.Controls

// A horizontal slider in the window's own drawing. Screen readers read its range from
// `minimumValue` and `maximumValue`. Besides Left and Right, Up and Down move it by one step, Page
// Up and Page Down by a tenth of its range, Home and End to its ends; each key is one move, as the
// arrows' are.
T.Slider {
    id: control

    // The steps a page key takes.
    readonly property int pageSteps: Math.max(1, Math.round((control.to - control.from) / control.stepSize / 10))

    // Moves by `steps` steps (back for a negative count) as far as the ends allow, and reports
    // the move once. increase() and decrease() keep the binding of `value`; an assignment would
    // break it.
    function moveBy(steps: int) {
        const start = control.value;
        for (let i = 0; i < Math.abs(steps) && control.value !== (steps > 0 ? control.to : control.from); ++i) {
            if (steps > 0)
                control.increase();
            else
                control.decrease();
        }
        if (control.value !== start)
            control.moved();
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitHandleHeight + topPadding + bottomPadding)
    padding: 6
    readonly property real minimumValue: control.from
    readonly property real maximumValue: control.to

    hoverEnabled: true
    Keys.onUpPressed: control.moveBy(1)
    Keys.onDownPressed: control.moveBy(-1)
    Keys.onPressed: event => {
        const range = Math.round((control.to - control.from) / control.stepSize);
        const steps = {
            [Qt.Key_PageUp]: control.pageSteps,
            [Qt.Key_PageDown]: -control.pageSteps,
            [Qt.Key_Home]: -range,
            [Qt.Key_End]: range
        }[event.key];
        if (steps === undefined)
            return;
        control.moveBy(steps);
        event.accepted = true;
    }
    Accessible.description: control.enabled ? "" : qsTrId("Accessible_Unavailable")
    Accessible.ignored: Layers.covered(control)

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 200
        implicitHeight: 4
        width: control.availableWidth
        height: implicitHeight
        radius: 2
        color: Theme.hoverBackground
        opacity: control.enabled ? 0.6 : 0.2

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        implicitWidth: 18
        implicitHeight: 18
        radius: 9
        color: control.pressed ? Theme.buttonBackgroundSide : Theme.buttonBackgroundCenter
        border.width: 1
        border.color: control.hovered || control.pressed || (control.activeFocus && FocusRules.framesShown) ? Theme.accent : "gray"
    }

    FocusFrame {
    }
}
