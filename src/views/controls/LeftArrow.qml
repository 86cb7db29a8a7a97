import QtQuick
import Lens.Views.Controls

// A triangle pointing left, the label of a step button.
ArrowShape {
    p1: Qt.point(0, 10)
    p2: Qt.point(20, 0)
    p3: Qt.point(20, 20)
    padding: 5
}
