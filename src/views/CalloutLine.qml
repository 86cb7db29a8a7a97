import QtQuick
import QtQuick.Shapes
import Lens.Views.Controls

// A callout's leader line over the lens picture: straight segments through `points`, and, for a
// marker circle, the outline of the ellipse in `ellipse` (empty for none); wider while
// highlighted, drawn as one group with a shadow.
Shape {
    id: root

    property list<point> points
    property rect ellipse
    property bool highlighted: false
    readonly property real lineWidth: root.highlighted ? 2 : 1

    anchors.fill: parent
    layer.enabled: SceneEffects.available
    layer.effect: ShadowEffect {
        color: "black"
        radius: 3
        horizontalOffset: 2
        verticalOffset: 2
    }

    ShapePath {
        fillColor: "transparent"
        fillRule: ShapePath.WindingFill
        strokeColor: Theme.accent
        strokeWidth: root.lineWidth
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.MiterJoin
        miterLimit: 10
        strokeStyle: ShapePath.SolidLine

        PathPolyline {
            path: root.points
        }

        PathAngleArc {
            moveToStart: true
            centerX: root.ellipse.x + root.ellipse.width / 2
            centerY: root.ellipse.y + root.ellipse.height / 2
            radiusX: root.ellipse.width / 2
            radiusY: root.ellipse.height / 2
            startAngle: 0
            sweepAngle: root.ellipse.width > 0 ? 360 : 0
        }
    }
}
