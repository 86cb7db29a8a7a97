import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The card over the window at start: the application's name, a page about what it can do, the
// start button, and the choice not to see the card again.
Item {
    id: root

    property bool dontShowNext: false

    // The start button was pressed: the card goes.
    signal started

    Rectangle {
        anchors.fill: parent
        color: Theme.messageBackground

        InputBlocker {
            anchors.fill: parent
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 600
        height: 400
        color: Theme.primaryBackground

        ColumnLayout {
            anchors.fill: parent

            Item {
                Layout.preferredHeight: 150
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                LabelText {
                    objectName: "appName"
                    text: App.app_name
                    font.pixelSize: Theme.largeTitleSize
                }

                LabelText {
                    Layout.alignment: Qt.AlignTop
                    text: qsTrId("TM")
                }
            }

            Item {
                Layout.fillHeight: true
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                PrimaryButtonStyle {
                    objectName: "startButton"
                    Layout.topMargin: 10
                    Layout.leftMargin: 10
                    Layout.rightMargin: 5
                    base_alpha: 0.9
                    labelWidth: 130
                    labelMinHeight: 32
                    text: qsTrId("StartPage_Start")
                    onClicked: {
                        StartPagePreference.close(root.dontShowNext);
                        root.started();
                    }
                }

                CustomButtonStyle {
                    objectName: "youCanDoButton"
                    Layout.topMargin: 10
                    Layout.leftMargin: 5
                    Layout.rightMargin: 10
                    base_alpha: 1.0
                    labelWidth: 130
                    labelMinHeight: 32
                    text: qsTrId("StartPage_YouCanDo")
                    onClicked: WebLink.openLocalized("StartPage_YouCanDoURL")
                }
            }

            CheckBox {
                objectName: "dontShowNext"
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 10
                text: qsTrId("StartPage_DontShowNext")
                checked: root.dontShowNext
                onToggled: root.dontShowNext = checked
            }
        }
    }
}
