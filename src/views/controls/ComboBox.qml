import QtQuick
import QtQuick.Templates as T
import Lens.Views.Controls

// A drop-down choice in the window's own drawing: the choice shown on the shared button gradient,
// the list below it, opened also by Space or Enter while the picker has the keyboard focus.
// Screen readers hear what it sets and its current choice ("Near end: 0.5m"), and in the open
// list the choice the keys are on.
T.ComboBox {
    id: control

    // What the picker sets.
    property string subject

    // Enter opens the closed list when it is let go, as Space does; on the open list the picker
    // takes the highlighted choice itself.
    function openList(event: KeyEvent) {
        const enter = event.key === Qt.Key_Return || event.key === Qt.Key_Enter;
        if (enter && !control.popup.visible) {
            control.popup.open();
            event.accepted = true;
        } else {
            event.accepted = false;
        }
    }

    // While the list is open, screen readers take its highlighted choice as the focused one, the
    // keys moving it while the keyboard focus stays with the picker; once it closes, the picker.
    function tellReadersTheHighlight() {
        if (control.popup.opened)
            ScreenReader.focusMoved((control.popup.contentItem as ListView).itemAtIndex(control.highlightedIndex));
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    leftPadding: 8
    rightPadding: 8 + 16
    topPadding: 5
    bottomPadding: 5
    hoverEnabled: true
    font.pixelSize: Theme.fontSize
    Accessible.name: control.subject === "" ? control.displayText : qsTrId("Accessible_ChoiceOf").arg(control.subject).arg(control.displayText)
    Accessible.description: control.enabled ? "" : qsTrId("Accessible_Unavailable")
    Accessible.ignored: Layers.covered(control)
    Keys.onReleased: event => control.openList(event)
    onHighlightedIndexChanged: control.tellReadersTheHighlight()

    // Choices are texts (a list of strings).
    delegate: T.ItemDelegate {
        id: choice

        required property int index
        required property string modelData

        // The choices belong to the picker, not to the list: they are destroyed with the picker
        // while they may still hang in the closed list. Hidden with the list, a choice stays
        // hidden as it leaves it; Qt 6.4 would show it then, half destroyed, and a screen reader
        // that asks the shown choice what it is crashes the program.
        visible: choice.ListView.view ? choice.ListView.view.visible : false
        width: choice.ListView.view ? choice.ListView.view.width : implicitWidth
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 5
        leftPadding: 8
        highlighted: choice.ListView.view ? choice.ListView.view.currentIndex === choice.index : false
        // The pointer takes the highlight once it moves over the list, not where it rests.
        hoverEnabled: (choice.ListView.view as ChoiceList)?.pointerMoved ?? false
        // The choice's name for screen readers, and the text it shows.
        text: choice.modelData
        Accessible.name: choice.text
        // The keys move the highlight, not the focus, which stays with the picker: the reader
        // follows the highlighted choice as the focused one.
        Accessible.selected: choice.highlighted
        Accessible.focused: choice.highlighted

        contentItem: Text {
            text: choice.text
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            color: choice.highlighted ? "white" : Theme.primaryLabel
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            color: choice.highlighted ? Theme.accent : (choice.hovered ? Theme.selectedBackground : "transparent")
        }
    }

    indicator: DownArrow {
        x: control.width - width - 6
        y: (control.height - height) / 2
        scale: 0.7
    }

    contentItem: Text {
        text: control.displayText
        textFormat: Text.PlainText
        font: control.font
        color: Theme.primaryLabel
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Item {
        implicitWidth: 120
        implicitHeight: 28

        ButtonBackgroundGradient {
            anchors.fill: parent
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: control.hovered || (control.activeFocus && FocusRules.framesShown) ? Theme.accent : "gray"
        }
    }

    popup: T.Popup {
        y: control.height
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + 2, 300)
        padding: 1
        onAboutToShow: (contentItem as ChoiceList).reset()
        onVisibleChanged: ScreenReader.listShownChanged(control)
        onOpened: control.tellReadersTheHighlight()
        onClosed: ScreenReader.focusMoved(control)

        contentItem: ChoiceList {
            implicitHeight: contentHeight
            clip: true
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: control.subject
        }

        background: Rectangle {
            color: Theme.mainAreaBackground
            border.width: 1
            border.color: "gray"
        }
    }

    FocusFrame {
    }
}
