import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The ring response popup: non-linear or linear, and on a lens whose rotation angle can be set
// the angle, which only a linear response uses. Every choice is written to the lens at once.
SettingPopupFrame {
    icon: "icon_menu_ring_selected"
    title: qsTrId("RingSetting_RingResponse")
    onHelpClicked: SettingPopupActions.showRingResponseHelp()
    onWebClicked: WebLink.openLocalized("HelpURL_RingResponse")
    rows: [
        // A group named by its title for screen readers, as the focus moves into it.
        RowLayout {
            id: angleSection

            objectName: "angleSection"
            Layout.fillWidth: true
            visible: options.angleSectionShown
            spacing: 0
            Accessible.role: Accessible.Grouping
            Accessible.name: angleTitle.text
            Accessible.ignored: Layers.covered(angleSection)

            // The title stands at the right end of its column, its lines centred.
            Item {
                Layout.preferredWidth: 160
                Layout.leftMargin: 2
                Layout.alignment: Qt.AlignVCenter
                implicitHeight: angleTitle.implicitHeight

                LabelText {
                    id: angleTitle

                    anchors.right: parent.right
                    width: Math.min(implicitWidth, parent.width)
                    text: qsTrId("RingSetting_RingAngle")
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    partOfName: true
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 5
                Layout.bottomMargin: 5
                Layout.rightMargin: 5
                implicitHeight: angle.implicitHeight
                color: Theme.primaryBackground

                RingSettingAngleView {
                    id: angle

                    objectName: "angleSelector"
                    anchors.fill: parent
                }
            }

            Item {
                Layout.preferredWidth: 80
            }
        }
    ]

    RingPopupOptions {
        id: options
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        implicitHeight: choices.implicitHeight + 10
        color: Theme.primaryBackground

        Column {
            id: choices

            x: 5
            y: 5

            RingChoice {
                objectName: "responseNonLinear"
                text: qsTrId("RingSetting_RingResponseNonLinear")
                checked: App.lens_setting.ring_response === 0
                onClicked: App.lens_setting.ring_response = 0
            }

            RingChoice {
                objectName: "responseLinear"
                text: qsTrId("RingSetting_RingResponseLinear")
                checked: App.lens_setting.ring_response === 1
                onClicked: App.lens_setting.ring_response = 1
            }
        }
    }
}
