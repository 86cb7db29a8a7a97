import QtQuick
import QtQuick.Shapes

// The red downward arrow over the camera that is to be switched off.
Shape {
    width: 24
    height: 10
    antialiasing: true

    ShapePath {
        fillRule: ShapePath.WindingFill
        fillColor: "red"
        strokeColor: "white"
        strokeWidth: 1
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.MiterJoin
        miterLimit: 10
        startX: 0
        startY: 5

        PathPolyline {
            path: [Qt.point(0, 5), Qt.point(5, 10), Qt.point(10, 5), Qt.point(7, 5), Qt.point(7, 0), Qt.point(3, 0), Qt.point(3, 5), Qt.point(0, 5)]
        }
    }
}
