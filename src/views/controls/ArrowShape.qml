import QtQuick
import QtQuick.Shapes
import Lens.Views.Controls

// A small filled triangle through three points, drawn at those coordinates from the corner inside
// its padding, whatever space its container offers.
Item {
    id: root

    required property point p1
    required property point p2
    required property point p3
    required property real padding

    implicitWidth: Math.max(root.p1.x, root.p2.x, root.p3.x) + 2 * root.padding
    implicitHeight: Math.max(root.p1.y, root.p2.y, root.p3.y) + 2 * root.padding

    Shape {
        x: root.padding
        y: root.padding
        width: root.implicitWidth - 2 * root.padding
        height: root.implicitHeight - 2 * root.padding
        antialiasing: true
        layer.enabled: SceneEffects.available
        layer.samples: 4
        layer.effect: ShadowEffect {
            color: Theme.messageBackground
            radius: 1
            horizontalOffset: -2
            verticalOffset: 2
        }

        ShapePath {
            fillColor: Theme.primaryForeground
            strokeColor: "transparent"
            fillRule: ShapePath.WindingFill
            startX: root.p1.x
            startY: root.p1.y

            PathLine {
                x: root.p2.x
                y: root.p2.y
            }
            PathLine {
                x: root.p3.x
                y: root.p3.y
            }
            PathLine {
                x: root.p1.x
                y: root.p1.y
            }
        }
    }
}
