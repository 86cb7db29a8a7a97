import QtQuick
import Lens.Views.Controls

// A triangle pointing up, the label of a step button.
ArrowShape {
    p1: Qt.point(3, 15)
    p2: Qt.point(9, 3)
    p3: Qt.point(15, 15)
    padding: 1
}
