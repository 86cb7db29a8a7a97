import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The ring direction popup: default or reverse, and on a Nikon Z lens also following the camera,
// which leaves the two options disabled. Every choice is written to the lens at once.
SettingPopupFrame {
    icon: "icon_menu_ring_selected"
    title: qsTrId("RingSetting_RingDirection")
    onHelpClicked: SettingPopupActions.showRingDirectionHelp()
    onWebClicked: WebLink.openLocalized("HelpURL_RingDirection")

    RingPopupOptions {
        id: options
    }

    Loader {
        objectName: "followCameraBox"
        Layout.topMargin: 10
        Layout.rightMargin: 5
        active: options.followCameraShown
        visible: options.followCameraShown
        sourceComponent: followCamera
    }

    Rectangle {
        objectName: "directionChoices"
        Layout.fillWidth: true
        Layout.topMargin: options.followCameraShown ? 0 : 10
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        implicitHeight: choices.implicitHeight + 10
        color: Theme.primaryBackground
        enabled: options.directionChoicesEnabled

        Column {
            id: choices

            x: 5
            y: 5

            RingChoice {
                objectName: "directionDefault"
                text: qsTrId("RingSetting_RingDirectionDefault")
                checked: App.lens_setting.direction === 0
                onClicked: App.lens_setting.direction = 0
            }

            RingChoice {
                objectName: "directionReverse"
                text: qsTrId("RingSetting_RingDirectionReverse")
                checked: App.lens_setting.direction === 1
                onClicked: App.lens_setting.direction = 1
            }
        }
    }

    Component {
        id: followCamera

        CheckBox {
            id: box

            objectName: "followCamera"
            text: qsTrId("RingSetting_RingDirectionFollowCamera")
            onToggled: App.lens_setting.direction_follow_camera = box.checked

            // Ticked while the model holds the follow-the-camera value, also after the model
            // changed it (a refused write, Back), whatever the last click made of the box.
            Binding {
                target: box
                property: "checked"
                value: App.lens_setting.direction_follow_camera
            }
        }
    }
}
