import QtQuick
import Lens.Views.Controls

// A vertically scrolling area, on plain Qt Quick, for one content item: the content is as high as
// its implicit height, and a thin bar shows where it stands while there is something to scroll.
// A control in it that takes the keyboard focus is scrolled into view, frame and all. An area of
// text to read takes the focus itself (`scrollsByKeys`): Up and Down scroll it by a line, Page Up
// and Page Down by a page, Home and End to either end.
Item {
    id: root

    default property alias content: flickable.flickableData
    readonly property real availableWidth: root.width
    readonly property bool scrollable: flickable.contentHeight > flickable.height
    // The content's own height; the view takes it as its ideal height.
    readonly property real contentHeight: flickable.contentHeight
    readonly property Item focusedItem: root.Window.activeFocusItem
    property bool scrollsByKeys: false
    // Where the view stands: the content's top edge above the view's.
    readonly property real position: flickable.contentY
    readonly property real lineStep: Math.ceil(Theme.fontSize * 1.5)

    function reveal(item: Item) {
        if (!item || !root.scrollable)
            return;
        let inside = item.parent;
        while (inside && inside !== flickable.contentItem)
            inside = inside.parent;
        if (!inside)
            return;
        const margin = Theme.focusFrameWidth + 4;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y - margin;
        const bottom = top + item.height + 2 * margin;
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top);
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(flickable.contentHeight - flickable.height, bottom - flickable.height);
    }

    // How far a key moves the view (down when positive); 0 for a key that does not scroll.
    function keyStep(key: int): real {
        switch (key) {
        case Qt.Key_Up:
            return -root.lineStep;
        case Qt.Key_Down:
            return root.lineStep;
        case Qt.Key_PageUp:
            return root.lineStep - flickable.height;
        case Qt.Key_PageDown:
            return flickable.height - root.lineStep;
        case Qt.Key_Home:
            return -flickable.contentHeight;
        case Qt.Key_End:
            return flickable.contentHeight;
        default:
            return 0;
        }
    }

    // Moves the view within the content's ends. The keys come also from a control inside that
    // does not take them; an area without `scrollsByKeys` lets them go on.
    function scrollByKey(event: KeyEvent) {
        const step = root.scrollsByKeys ? root.keyStep(event.key) : 0;
        event.accepted = step !== 0;
        if (step !== 0 && root.scrollable)
            flickable.contentY = Math.max(0, Math.min(flickable.contentHeight - flickable.height, flickable.contentY + step));
    }

    implicitHeight: flickable.contentHeight
    clip: true
    activeFocusOnTab: root.scrollsByKeys
    Accessible.role: Accessible.Pane
    Accessible.ignored: !root.scrollsByKeys || Layers.covered(root)
    Keys.onPressed: event => root.scrollByKey(event)
    onFocusedItemChanged: root.reveal(root.focusedItem)

    Flickable {
        id: flickable

        anchors.fill: parent
        contentWidth: width
        // The implicit height, not the laid-out one: that would depend on the view's own height.
        contentHeight: contentItem.children.length > 0 ? contentItem.children[0].implicitHeight : 0
        boundsBehavior: Flickable.StopAtBounds
        interactive: root.scrollable
    }

    Rectangle {
        objectName: "scrollBar"
        x: root.width - width - 2
        y: flickable.visibleArea.yPosition * root.height
        width: 6
        height: flickable.visibleArea.heightRatio * root.height
        radius: 3
        color: Theme.hoverBackground
        opacity: 0.7
        visible: root.scrollable
    }

    // Inside the edges, which clip the content.
    FocusFrame {
        outset: -1
    }
}
