import QtQuick
import Lens.Views.Controls

// A vertically scrolling area, on plain Qt Quick, for one content item: the content is as high as
// its implicit height, and a thin bar shows where it stands while there is something to scroll.
Item {
    id: root

    default property alias content: flickable.flickableData
    readonly property real availableWidth: root.width
    readonly property bool scrollable: flickable.contentHeight > flickable.height
    // The content's own height; the view takes it as its ideal height.
    readonly property real contentHeight: flickable.contentHeight

    implicitHeight: flickable.contentHeight
    clip: true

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
