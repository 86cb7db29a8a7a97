import QtQuick
import QtQuick.Templates as T
import Lens.Views.Controls

// A radio button in the window's own drawing; Space or Enter chooses it while it has the
// keyboard focus, and the arrow keys choose the option before or after it in its group. The group
// (the radio buttons shown and enabled beside it in its parent) is one Tab stop: Tab enters it at
// its chosen option, or at its first where none is chosen.
T.RadioButton {
    id: control

    readonly property var group: FocusRules.groupOf(control, item => (item as RadioButton) !== null)

    // What a click does: a checkable button is checked, and each reports the click.
    function choose() {
        if (control.checkable)
            control.checked = true;
        control.clicked();
    }

    // The option `step` places after this one in its group (before it for a negative step) takes
    // the focus and is chosen as a click chooses it; past either end nothing changes.
    function chooseNeighbour(step: int) {
        const next = control.group[control.group.indexOf(control) + step] as RadioButton;
        if (!next)
            return;
        next.forceActiveFocus(Qt.TabFocusReason);
        next.choose();
    }

    // Whether Tab stops here: the chosen option, else the first.
    function isTabStop(): bool {
        const chosen = control.group.find(option => (option as RadioButton).checked);
        return control === (chosen ?? control.group[0]);
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    spacing: 6
    hoverEnabled: true
    activeFocusOnTab: control.isTabStop()
    font.pixelSize: Theme.fontSize
    Accessible.name: control.text
    Accessible.description: control.enabled ? "" : qsTrId("Accessible_Unavailable")
    Accessible.ignored: Layers.covered(control)
    Keys.onReturnPressed: control.choose()
    Keys.onEnterPressed: control.choose()
    Keys.onUpPressed: control.chooseNeighbour(-1)
    Keys.onLeftPressed: control.chooseNeighbour(-1)
    Keys.onDownPressed: control.chooseNeighbour(1)
    Keys.onRightPressed: control.chooseNeighbour(1)

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        radius: 8
        color: Theme.mainAreaBackground
        border.width: 1
        border.color: control.checked || control.hovered ? Theme.accent : "gray"
        opacity: control.enabled ? 1 : 0.3

        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 4
            color: Theme.accent
            visible: control.checked
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.primaryLabel
        opacity: control.enabled ? 1 : 0.3
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    FocusFrame {
    }
}
