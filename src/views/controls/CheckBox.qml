import QtQuick
import QtQuick.Shapes
import Lens.Views.Controls

// A check box in the window's own drawing, on plain Qt Quick like the buttons: `toggled` follows
// the user's click (or Space), never a change of `checked` made by a binding.
ButtonBehaviour {
    id: control

    property bool checked: false

    signal toggled

    implicitWidth: row.implicitWidth + 8
    implicitHeight: Math.max(row.implicitHeight, 16) + 8
    font.pixelSize: Theme.fontSize
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: control.checked
    onClicked: {
        control.checked = !control.checked;
        control.toggled();
    }

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        x: 4
        spacing: 6
        opacity: control.enabled ? 1 : 0.3

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            color: control.checked ? Theme.accent : Theme.mainAreaBackground
            border.width: 1
            border.color: control.checked || control.hovered ? Theme.accent : "gray"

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

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textFormat: Text.PlainText
            font: control.font
            color: Theme.primaryLabel
        }
    }
}
