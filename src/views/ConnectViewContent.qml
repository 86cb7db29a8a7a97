import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The three connection procedures, each with a drawing of its cabling and a connect button, and
// the note about the procedure.
ColumnLayout {
    id: root

    spacing: 10

    Item {
        Layout.preferredHeight: 10
    }

    ConnectPanel {
        objectName: "panelWithoutCamera"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.preferredHeight: 100
        title: qsTrId("Connect_CustomizeWithoutCamera")
        drawing: directCabling
        onConnectClicked: App.connectLens(true)
    }

    ConnectPanel {
        objectName: "panelWithCamera"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        title: qsTrId("Connect_CustomizeWithCamera")
        drawing: cameraCabling
        onConnectClicked: App.connectLens(true)
    }

    ConnectPanel {
        objectName: "panelFirmwareUpdate"
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.preferredHeight: 100
        title: qsTrId("Connect_FirmwareUpdate")
        drawing: directCabling
        onConnectClicked: App.connectLens(false)
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.bottomMargin: 10

        Item {
            Layout.fillWidth: true
        }

        Image {
            Layout.alignment: Qt.AlignTop
            Layout.margins: 5
            source: Theme.image("icon_warning")
            layer.enabled: SceneEffects.available
            layer.effect: ShadowEffect {
                color: Qt.rgba(Theme.primaryForeground.r, Theme.primaryForeground.g, Theme.primaryForeground.b, 0.2)
                radius: 5
                verticalOffset: 2
            }
        }

        // It wraps where the page is narrow rather than widening it.
        LabelText {
            Layout.fillWidth: true
            Layout.margins: 5
            Layout.maximumWidth: 500
            text: qsTrId("Connect_Procedure")
            wrapMode: Text.WordWrap
        }

        Item {
            Layout.fillWidth: true
        }
    }

    Component {
        id: directCabling

        // The picture row, 50 in from the panel's edge, the drawing centred between two spacers.
        RowLayout {
            spacing: 0

            Item {
                Layout.preferredWidth: 50
            }
            Item {
                Layout.fillWidth: true
            }
            CablingRow {
                CablingImage {
                    Layout.topMargin: 5
                    Layout.leftMargin: 5
                    Layout.bottomMargin: 5
                    name: "image_pc"
                }
                CablingImage {
                    Layout.topMargin: 25
                    Layout.bottomMargin: 5
                    name: "image_cable"
                }
                CablingImage {
                    Layout.topMargin: 5
                    Layout.bottomMargin: 5
                    Layout.rightMargin: 5
                    name: "image_lens"
                }
                Arrow {
                    Layout.margins: 20
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: cameraCabling

        ColumnLayout {
            spacing: 0

            RowLayout {
                spacing: 0

                Item {
                    Layout.fillWidth: true
                }
                CablingRow {
                    Item {
                        Layout.preferredWidth: camera.implicitWidth + 5
                        Layout.preferredHeight: camera.implicitHeight + 10

                        CablingImage {
                            id: camera

                            y: 5
                            name: "image_camera"
                        }

                        SleepArrowMark {
                            anchors.centerIn: camera
                        }
                    }
                    Arrow {
                        Layout.topMargin: 30
                        Layout.leftMargin: 15
                        Layout.rightMargin: 15
                        Layout.bottomMargin: 15
                    }
                    Item {
                        Layout.preferredWidth: cameraOn.implicitWidth + 5
                        Layout.preferredHeight: cameraOn.implicitHeight + 10

                        CablingImage {
                            id: cameraOn

                            y: 5
                            name: "image_camera"
                        }

                        LabelText {
                            x: 30
                            y: 0
                            text: qsTrId("ON")
                            font.pixelSize: 10
                            font.bold: true
                            color: Theme.errorRed
                            layer.enabled: SceneEffects.available
                            layer.effect: ShadowEffect {
                                color: Qt.rgba(1, 1, 1, 0.8)
                                radius: 2
                            }
                        }
                    }
                    Arrow {
                        Layout.topMargin: 30
                        Layout.leftMargin: 15
                        Layout.rightMargin: 15
                        Layout.bottomMargin: 15
                    }
                    CablingImage {
                        Layout.topMargin: 5
                        Layout.leftMargin: 5
                        Layout.bottomMargin: 5
                        name: "image_pc"
                    }
                    CablingImage {
                        Layout.topMargin: 15
                        Layout.bottomMargin: 5
                        name: "image_cable"
                    }
                    CablingImage {
                        Layout.topMargin: 5
                        Layout.leftMargin: -7
                        Layout.bottomMargin: 5
                        Layout.rightMargin: 5
                        name: "image_camera"
                    }
                    Arrow {
                        Layout.topMargin: 30
                        Layout.leftMargin: 15
                        Layout.rightMargin: 15
                        Layout.bottomMargin: 15
                    }
                }
            }

            LabelText {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.bottomMargin: 5
                text: qsTrId("Connect_CameraSleepWarning")
                color: Theme.noteText
                wrapMode: Text.WordWrap
            }
        }
    }
}
