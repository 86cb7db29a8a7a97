import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The one modal panel: a message with its buttons on a wide band, or a tooltip in a box with a
// title bar, a scrolling explanation, up to four label and description rows and its OK button.
Item {
    id: root

    readonly property MessageViewModel message: App.message
    readonly property bool isMessage: root.message.tooltip_type === MessageTypes.Message
    // The common width of the rows' label column: 120, widened to the widest label.
    property real label_width: 120

    Rectangle {
        anchors.fill: parent
        color: Theme.messageBackground

        InputBlocker {
            anchors.fill: parent
        }
    }

    MessagePanelContent {
        id: content
    }

    // Screen readers hear a message as an alert, its text before the answer that has the focus.
    Rectangle {
        id: band

        objectName: "messageBand"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.max(250, (root.isMessage ? messageBox.implicitHeight : 0))
        visible: root.isMessage
        color: Theme.primaryBackground
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.message.message
        Accessible.ignored: !root.isMessage || Layers.covered(band)

        ColumnLayout {
            id: messageBox

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 40)

            LabelText {
                objectName: "messageText"
                Layout.margins: 20
                Layout.maximumWidth: root.width - 80
                Layout.alignment: Qt.AlignHCenter
                text: root.message.message
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                partOfName: true
            }

            MessageButtons {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 20
                message: root.message
            }
        }
    }

    // Screen readers hear a help panel as a dialog named by its title.
    Rectangle {
        id: box

        objectName: "tooltipBox"
        anchors.centerIn: parent
        visible: !root.isMessage
        width: tooltip.implicitWidth + 40
        height: tooltip.implicitHeight + 40
        color: Theme.primaryBackground
        Accessible.role: Accessible.Dialog
        Accessible.name: content.titleText
        Accessible.ignored: root.isMessage || Layers.covered(box)

        ColumnLayout {
            id: tooltip

            anchors.centerIn: parent

            // The title band makes the box as wide as the title; a title wider than the window wraps.
            Rectangle {
                Layout.fillWidth: true
                Layout.maximumWidth: root.width - 80
                Layout.topMargin: 5
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.bottomMargin: 10
                implicitWidth: titleText.implicitWidth + 10
                implicitHeight: titleText.implicitHeight + 10
                color: Theme.headerBackground

                LabelText {
                    id: titleText

                    objectName: "tooltipTitle"
                    x: 5
                    y: 5
                    width: parent.width - 10
                    wrapMode: Text.WordWrap
                    text: content.titleText
                    partOfName: true
                }
            }

            ScrollView {
                id: scroll

                objectName: "tooltipScroll"
                Layout.fillWidth: true
                Layout.maximumWidth: 600
                Layout.preferredWidth: Math.min(600, rows.implicitWidth)
                Layout.preferredHeight: Math.min(400, rows.implicitHeight)

                Item {
                    id: rows

                    // The explanation area is at least 150 high.
                    implicitWidth: rowColumn.implicitWidth
                    implicitHeight: Math.max(150, rowColumn.implicitHeight)
                    width: scroll.availableWidth

                    ColumnLayout {
                        id: rowColumn

                        width: parent.width
                        spacing: 0

                        LabelText {
                            objectName: "tooltipExplanation"
                            Layout.fillWidth: true
                            Layout.minimumWidth: 300
                            Layout.topMargin: 5
                            Layout.bottomMargin: 5
                            Layout.leftMargin: 10
                            Layout.rightMargin: 10
                            text: content.explanation
                            wrapMode: Text.WordWrap
                        }

                        ButtonFunctionDescriptionView {
                            objectName: "tooltipRow1"
                            Layout.fillWidth: true
                            visible: content.rowsShown[0]
                            label: content.rowLabels[0]
                            desc: content.rowDescriptions[0]
                            label_width: root.label_width
                            onMeasured: width => root.widenLabels(width)
                        }

                        ButtonFunctionDescriptionView {
                            objectName: "tooltipRow2"
                            Layout.fillWidth: true
                            Layout.bottomMargin: 5
                            visible: content.rowsShown[1]
                            label: content.rowLabels[1]
                            desc: content.rowDescriptions[1]
                            label_width: root.label_width
                            onMeasured: width => root.widenLabels(width)
                        }

                        ButtonFunctionDescriptionView {
                            objectName: "tooltipRow3"
                            Layout.fillWidth: true
                            Layout.bottomMargin: 5
                            visible: content.rowsShown[2]
                            label: content.rowLabels[2]
                            desc: content.rowDescriptions[2]
                            label_width: root.label_width
                            onMeasured: width => root.widenLabels(width)
                        }

                        ButtonFunctionDescriptionView {
                            objectName: "tooltipRow4"
                            Layout.fillWidth: true
                            Layout.bottomMargin: 5
                            visible: content.rowsShown[3]
                            label: content.rowLabels[3]
                            desc: content.rowDescriptions[3]
                            label_width: root.label_width
                            onMeasured: width => root.widenLabels(width)
                        }

                        LabelText {
                            objectName: "tooltipNote"
                            Layout.fillWidth: true
                            Layout.topMargin: 10
                            Layout.leftMargin: 10
                            Layout.rightMargin: 10
                            Layout.bottomMargin: 5
                            visible: text !== ""
                            text: content.descriptionNote
                            wrapMode: Text.WordWrap
                        }

                        Item {
                            Layout.preferredHeight: 20
                        }
                    }
                }
            }

            MessageButtons {
                Layout.alignment: Qt.AlignHCenter
                message: root.message
            }
        }
    }

    function widenLabels(width: real) {
        if (width > root.label_width)
            root.label_width = width;
    }
}
