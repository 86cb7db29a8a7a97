import QtQuick
import Lens.Views.Controls

// A callout's label: white text on a half-transparent black ground at the right end of a box
// 150 wide whose top-left corner is `offset`; a little larger while highlighted. It reacts to the
// pointer and to clicks whatever the lens.
Item {
    id: root

    required property string text
    property size offset
    property bool highlighted: false
    readonly property bool hovered: hoverHandler.hovered
    readonly property real labelScale: label.scale

    signal clicked

    x: root.offset.width
    y: root.offset.height
    width: 150
    height: label.height
    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()

    Rectangle {
        id: label

        anchors.right: parent.right
        width: caption.implicitWidth
        height: caption.implicitHeight
        color: Qt.rgba(0, 0, 0, 0.5)
        scale: root.highlighted ? 1.05 : 1
        transformOrigin: Item.Bottom

        Text {
            id: caption

            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            color: "white"
        }

        HoverHandler {
            id: hoverHandler
        }

        TapHandler {
            onTapped: root.clicked()
        }
    }
}
