import QtQuick
import Lens.Views.Controls

// A triangle pointing right, the label of a step button.
ArrowShape {
    p1: Qt.point(20, 10)
    p2: Qt.point(0, 0)
    p3: Qt.point(0, 20)
    padding: 5
}
