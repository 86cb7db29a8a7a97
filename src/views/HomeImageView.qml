import QtQuick
import Lens.Views.Controls
import Lens.Views

// The picture of the connected lens with its callouts: the custom switch and the custom button
// (each only where the lens has one) and the focus ring. Pointing at a callout highlights it, the
// switch and the button together; a click opens that part's setting page.
Item {
    id: root

    required property HomeImageViewModel hivm
    property bool hover_switch: false
    property bool hover_button: false
    property bool hover_ring: false

    // The pointer is on the switch or button callout, or on the ring callout.
    readonly property bool switchButtonHovered: (callouts.switchCallout && (switchMarker.hovered || switchLabel.hovered)) || (callouts.buttonCallout && (buttonMarker.hovered || buttonLabel.hovered))
    readonly property bool ringHovered: ringArea.hovered || ringLabel.hovered

    implicitWidth: 420
    implicitHeight: 220

    HomeImageCallouts {
        id: callouts
    }

    Item {
        id: frame

        objectName: "pictureFrame"
        x: 10
        y: 10
        width: 400
        height: 200

        Image {
            objectName: "lensImage"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: parent.height
            source: Theme.image(root.hivm.lensImage)
            sourceSize.width: 400
            sourceSize.height: 200
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignRight
        }

        Item {
            objectName: "switchCallout"
            anchors.fill: parent
            visible: callouts.switchCallout

            CalloutMarker {
                id: switchMarker

                objectName: "switchMarker"
                name: qsTrId("Home_LabelCustomSwitch")
                x: root.hivm.switchCircleX
                y: root.hivm.switchCircleY
                width: root.hivm.switchCircleWidth
                height: root.hivm.switchCircleHeight
                highlighted: root.hover_switch
                onClicked: App.selected_menu = callouts.switchPage
            }

            CalloutLine {
                objectName: "switchLine"
                points: root.hivm.switchLines
                ellipse: Qt.rect(switchMarker.x, switchMarker.y, switchMarker.width, switchMarker.height)
                highlighted: root.hover_switch
            }

            CalloutLabel {
                id: switchLabel

                objectName: "switchLabel"
                text: qsTrId("Home_LabelCustomSwitch")
                offset: root.hivm.switchOffset
                highlighted: root.hover_switch
                onClicked: App.selected_menu = callouts.switchPage
            }
        }

        Item {
            objectName: "buttonCallout"
            anchors.fill: parent
            visible: callouts.buttonCallout

            CalloutMarker {
                id: buttonMarker

                objectName: "buttonMarker"
                name: qsTrId("Home_LabelFocusSetButton")
                x: root.hivm.buttonCircleX
                y: root.hivm.buttonCircleY
                width: root.hivm.buttonCircleWidth
                height: root.hivm.buttonCircleHeight
                highlighted: root.hover_button
                onClicked: App.selected_menu = callouts.buttonPage
            }

            CalloutLine {
                objectName: "buttonLine"
                points: root.hivm.buttonLines
                ellipse: Qt.rect(buttonMarker.x, buttonMarker.y, buttonMarker.width, buttonMarker.height)
                highlighted: root.hover_button
            }

            CalloutLabel {
                id: buttonLabel

                objectName: "buttonLabel"
                text: qsTrId("Home_LabelFocusSetButton")
                offset: root.hivm.buttonOffset
                highlighted: root.hover_button
                onClicked: App.selected_menu = callouts.buttonPage
            }
        }

        CalloutMarker {
            id: ringArea

            objectName: "ringArea"
            name: qsTrId("Home_LabelFocusRing")
            round: false
            x: root.hivm.ringOffset.width
            y: root.hivm.ringOffset.height
            width: root.hivm.ringWidth
            height: root.hivm.ringHeight
            highlighted: root.hover_ring
            onClicked: App.selected_menu = callouts.ringPage
        }

        CalloutLine {
            objectName: "ringLine"
            points: root.hivm.ringLines
            highlighted: root.hover_ring
        }

        CalloutLabel {
            id: ringLabel

            objectName: "ringLabel"
            text: qsTrId("Home_LabelFocusRing")
            offset: root.hivm.ringTextOffset
            highlighted: root.hover_ring
            onClicked: App.selected_menu = callouts.ringPage
        }
    }
}
