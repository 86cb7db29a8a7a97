import QtQuick
import QtQuick.Shapes
import Lens.Views.Controls

// The diagonal gradient the ordinary buttons are drawn on, from the top-leading to the
// bottom-trailing corner of the area it fills.
Shape {
    id: root

    ShapePath {
        fillRule: ShapePath.WindingFill
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: root.width
            y2: root.height

            GradientStop {
                position: 0
                color: Theme.buttonBackgroundSide
            }
            GradientStop {
                position: 0.2
                color: Theme.buttonBackgroundCenter
            }
            GradientStop {
                position: 0.8
                color: Theme.buttonBackgroundCenter
            }
            GradientStop {
                position: 1
                color: Theme.buttonBackgroundSide
            }
        }

        PathPolyline {
            path: [Qt.point(0, 0), Qt.point(root.width, 0), Qt.point(root.width, root.height), Qt.point(0, root.height), Qt.point(0, 0)]
        }
    }
}
