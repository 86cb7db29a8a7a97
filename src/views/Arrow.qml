import QtQuick
import QtQuick.Shapes
import Lens.Views.Controls

// A triangle pointing right, between the drawings of the connection procedures.
Shape {
    implicitWidth: 10
    implicitHeight: 16
    antialiasing: true
    layer.enabled: SceneEffects.available
    layer.samples: 4
    layer.effect: ShadowEffect {
        color: Theme.messageBackground
        radius: 1
        verticalOffset: 2
    }

    ShapePath {
        fillRule: ShapePath.WindingFill
        fillColor: Theme.accent
        strokeColor: "transparent"
        startX: 0
        startY: 0

        PathLine {
            x: 10
            y: 8
        }
        PathLine {
            x: 0
            y: 16
        }
        PathLine {
            x: 0
            y: 0
        }
    }
}
