import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The AF fine-adjustment popup: a slider over the lens's range. Nothing is written while it is
// dragged; its release writes the value it ends on, and so does each arrow key.
SettingPopupFrame {
    icon: "icon_menu_adjust_selected"
    iconTopPadding: 2
    title: qsTrId("Adjustment_AfRevision")
    titleWidth: 100
    titleLeadingPadding: 5
    leadingPadding: 20
    buttonMinWidth: 100
    onHelpClicked: SettingPopupActions.showAdjustmentHelp()
    onWebClicked: WebLink.openLocalized("HelpURL_AFCustomize")

    PintoEdit {
        id: edit
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 60
        Layout.topMargin: 10
        Layout.leftMargin: 5
        Layout.bottomMargin: 5
        Layout.rightMargin: 5
        color: Theme.primaryBackground

        RowLayout {
            anchors.fill: parent
            spacing: 0

            ColumnLayout {
                Layout.fillHeight: true
                spacing: 0

                LabelText {
                    Layout.margins: 10
                    text: qsTrId("Adjustment_CorrectionValue")
                }

                Item {
                    Layout.fillHeight: true
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 5

                Slider {
                    id: slider

                    objectName: "pintoSlider"
                    Layout.fillWidth: true
                    from: edit.lowerBound
                    to: edit.upperBound
                    stepSize: 1
                    snapMode: Slider.SnapAlways
                    value: App.lens_setting.pinto
                    Accessible.name: qsTrId("Adjustment_CorrectionValue")
                    onPressedChanged: slider.pressed ? edit.begin() : edit.end()
                    onMoved: slider.pressed ? edit.moveTo(slider.value) : edit.step(slider.value)
                }

                RowLayout {
                    Layout.fillWidth: true

                    LabelText {
                        text: qsTrId("-")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    LabelText {
                        text: qsTrId("0")
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    LabelText {
                        text: qsTrId("+")
                    }
                }
            }

            ColumnLayout {
                Layout.fillHeight: true
                spacing: 0

                LabelText {
                    objectName: "pintoValue"
                    Layout.minimumWidth: 20
                    Layout.margins: 10
                    text: edit.valueText
                    horizontalAlignment: Text.AlignRight
                }

                Item {
                    Layout.fillHeight: true
                }
            }
        }
    }
}
