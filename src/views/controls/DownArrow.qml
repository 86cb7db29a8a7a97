import QtQuick
import Lens.Views.Controls

// A triangle pointing down, the label of a step button.
ArrowShape {
    p1: Qt.point(3, 3)
    p2: Qt.point(9, 15)
    p3: Qt.point(15, 3)
    padding: 1
}
