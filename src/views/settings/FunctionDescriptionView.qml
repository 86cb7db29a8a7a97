import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The function-description page: what the connected lens can do, in up to three sections of
// entries, each with its help; below them, the link to the online function list.
PagePane {
    id: root

    // The pointer is over the online-help link.
    readonly property bool hover_link: link.hovered

    title: qsTrId("Menu_FunctionDescription")

    FunctionDescriptionSections {
        id: sections
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: scroll

            objectName: "descriptionScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: scroll.availableWidth
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 20
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20

                    LabelText {
                        Layout.fillWidth: true
                        Layout.margins: 10
                        text: qsTrId("FunctionDescription_Explanation")
                        wrapMode: Text.WordWrap
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.preferredHeight: 10

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 1
                        color: Theme.hoverBackground
                        opacity: 0.4
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.maximumWidth: 600
                    Layout.leftMargin: 30
                    Layout.rightMargin: 30
                    Layout.topMargin: 10
                    Layout.bottomMargin: 30
                    Layout.alignment: Qt.AlignLeft
                    spacing: 0

                    FunctionDescriptionSection {
                        objectName: "customSection"
                        Layout.fillWidth: true
                        visible: sections.customShown
                        title: qsTrId("FunctionDescription_CustomSetting")

                        Repeater {
                            model: sections.customEntries

                            CustomFunctionDescriptionItem {
                                required property int modelData

                                Layout.fillWidth: true
                                function_id: modelData
                            }
                        }
                    }

                    FunctionDescriptionSection {
                        objectName: "ringSection"
                        Layout.fillWidth: true
                        visible: sections.ringShown
                        title: qsTrId("FunctionDescription_FocusRingSetting")

                        Repeater {
                            model: sections.ringEntries

                            RingFunctionDescriptionItem {
                                required property int modelData

                                Layout.fillWidth: true
                                function_id: modelData
                            }
                        }
                    }

                    FunctionDescriptionSection {
                        objectName: "adjustSection"
                        Layout.fillWidth: true
                        visible: sections.adjustShown
                        title: qsTrId("FunctionDescription_Adjustment")

                        Repeater {
                            model: sections.adjustEntries

                            AdjustFunctionDescriptionItem {
                                required property int modelData

                                Layout.fillWidth: true
                                function_id: modelData
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 10

            Item {
                Layout.fillWidth: true
            }

            LabelText {
                text: qsTrId("FunctionDescription_ToDetail")
            }

            ButtonBehaviour {
                id: link

                objectName: "onlineHelpLink"
                implicitWidth: linkText.implicitWidth
                implicitHeight: linkText.implicitHeight
                text: qsTrId("FunctionDescription_OnlineHelp")
                cursorShape: Qt.PointingHandCursor
                Accessible.role: Accessible.Link
                onClicked: WebLink.openLocalized("FunctionDescription_FunctionListURL")

                Text {
                    id: linkText

                    text: link.text
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontSize
                    color: Theme.linkBlue
                }

                // The underline shows only under the pointer.
                Rectangle {
                    objectName: "onlineHelpUnderline"
                    anchors.left: linkText.left
                    anchors.right: linkText.right
                    anchors.top: linkText.baseline
                    anchors.topMargin: 2
                    height: 1
                    color: root.hover_link ? Theme.linkBlue : Theme.mainAreaBackground
                }
            }
        }
    }
}
