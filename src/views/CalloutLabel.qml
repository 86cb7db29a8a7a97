import QtQuick
import Lens.Views.Controls

// A callout's label: white text on a half-transparent black ground at the right end of a box
// 150 wide whose top-left corner is `offset`; a little larger while highlighted. It reacts to the
// pointer and to clicks whatever the lens. The keyboard and screen readers reach the part by its
// marker alone (`CalloutMarker`), which is named by the same text.
Item {
    id: root

    required property string text
    property size offset
    property bool highlighted: false
    readonly property bool hovered: label.hovered
    readonly property real labelScale: label.scale

    signal clicked

    x: root.offset.width
    y: root.offset.height
    width: 150
    height: label.height

    ButtonBehaviour {
        id: label

        anchors.right: parent.right
        width: caption.implicitWidth
        height: caption.implicitHeight
        scale: root.highlighted ? 1.05 : 1
        transformOrigin: Item.Bottom
        text: root.text
        activeFocusOnTab: false
        Accessible.ignored: true
        onClicked: root.clicked()

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.5)
        }

        Text {
            id: caption

            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            color: "white"
        }
    }
}
