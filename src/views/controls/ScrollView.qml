import QtQuick
import Lens.Views.Controls

// A vertically scrolling area, on plain Qt Quick, for one content item: the content is as high as
// its implicit height, and a thin bar shows where it stands while there is something to scroll.
// A control in it that takes the keyboard focus is scrolled into view, frame and all.
Item {
    id: root

    default property alias content: flickable.flickableData
    readonly property real availableWidth: root.width
    readonly property bool scrollable: flickable.contentHeight > flickable.height
    // The content's own height; the view takes it as its ideal height.
    readonly property real contentHeight: flickable.contentHeight
    readonly property Item focusedItem: root.Window.activeFocusItem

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

    implicitHeight: flickable.contentHeight
    clip: true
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
}
