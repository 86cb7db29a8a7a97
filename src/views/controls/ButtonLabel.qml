import QtQuick
import Lens.Views.Controls

// The label a button style draws, at least `minWidth` wide (exactly `fixedWidth` when that is
// set) and `minHeight` high: a picture and a text side by side, or an arrow, centred.
Item {
    id: root

    property string text
    property font font
    property color foreground
    property string iconSource: ""
    property real iconSize: 16
    property string arrow: ""
    property real minWidth: 20
    property real fixedWidth: -1
    property real minHeight: 0
    readonly property bool hasIcon: root.iconSource !== ""

    implicitWidth: root.fixedWidth >= 0 ? root.fixedWidth : Math.max(root.minWidth, row.implicitWidth)
    implicitHeight: Math.max(root.minHeight, row.implicitHeight)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 5

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasIcon
            source: root.iconSource
            sourceSize.width: root.iconSize
            sourceSize.height: root.iconSize
            width: root.iconSize
            height: root.iconSize
            fillMode: Image.PreserveAspectFit
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.text !== ""
            width: root.fixedWidth >= 0 ? Math.max(0, root.fixedWidth - (root.hasIcon ? root.iconSize + 5 : 0)) : implicitWidth
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            color: root.foreground
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        // An arrow only where one is asked for: most buttons have none.
        Loader {
            active: root.arrow !== ""
            sourceComponent: root.arrow === "left" ? leftArrow : root.arrow === "right" ? rightArrow : root.arrow === "up" ? upArrow : downArrow
        }
    }

    Component {
        id: leftArrow

        LeftArrow {
        }
    }

    Component {
        id: rightArrow

        RightArrow {
        }
    }

    Component {
        id: upArrow

        UpArrow {
        }
    }

    Component {
        id: downArrow

        DownArrow {
        }
    }
}
