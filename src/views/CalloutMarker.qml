import QtQuick
import Lens.Views.Controls

// The part of the lens picture a callout points at: a white circle or rectangle, half shown while
// highlighted and clear otherwise. It takes the pointer and clicks also while it is clear.
ButtonBehaviour {
    id: root

    required property string name
    property bool round: true
    property bool highlighted: false
    readonly property real markerOpacity: mark.opacity

    text: root.name
    subject: qsTrId("Accessible_LensPicture")

    Rectangle {
        id: mark

        anchors.fill: parent
        radius: root.round ? Math.min(width, height) / 2 : 0
        color: "white"
        opacity: root.highlighted ? 0.5 : 0
    }
}
