import QtQuick
import Lens.Views.Controls

// A vertically scrolling area, on plain Qt Quick: its content is as wide as the view, and a thin
// bar shows where it stands while there is something to scroll.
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
        contentHeight: contentItem.childrenRect.height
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
