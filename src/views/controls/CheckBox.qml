import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Lens.Views.Controls

// A check box in the window's own drawing (the controls are built on Qt Quick's templates alone,
// which keeps the window quick to start).
T.CheckBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding, implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 4
    spacing: 6
    hoverEnabled: true
    font.pixelSize: Theme.fontSize

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: 16
        implicitHeight: 16
        color: control.checked ? Theme.accent : Theme.mainAreaBackground
        border.width: 1
        border.color: control.checked || control.hovered ? Theme.accent : "gray"
        opacity: control.enabled ? 1 : 0.3

        Shape {
            anchors.fill: parent
            visible: control.checked
            antialiasing: true

            ShapePath {
                fillRule: ShapePath.WindingFill
                fillColor: "transparent"
                strokeColor: "white"
                strokeWidth: 2
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                startX: 4
                startY: 8.5

                PathPolyline {
                    path: [Qt.point(4, 8.5), Qt.point(7, 11.5), Qt.point(12.5, 5)]
                }
            }
        }
    }

    contentItem: Text {
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.primaryLabel
        opacity: control.enabled ? 1 : 0.3
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }
}
