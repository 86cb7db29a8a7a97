import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The home page: the lens picture with its callouts, the tiles that summarise the lens's
// settings, and the buttons that export, import and reset them. The page owns the hover flags
// that tie a tile to its callouts.
PagePane {
    id: root

    // What the pointer is on, on the picture or on a tile, whenever it is asked: so a page that
    // appears under a resting pointer, or a pointer that goes straight from one part to another,
    // shows what is under it now.
    readonly property bool hover_switch: homeImage.switchButtonHovered || information.switchButtonHovered
    readonly property bool hover_button: root.hover_switch || information.buttonHovered
    readonly property bool hover_ring: homeImage.ringHovered || information.ringHovered

    // Screen readers hear which lens the page is of as the focus moves into it.
    title: qsTrId("Accessible_LensPage").arg(qsTrId("Menu_Home")).arg(App.basic_info.productName)

    HomeTiles {
        id: homeTiles
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HomeImageView {
            id: homeImage

            objectName: "homeImage"
            Layout.alignment: Qt.AlignHCenter
            hivm: App.basic_info.homeImageViewModel
            hover_switch: root.hover_switch
            hover_button: root.hover_button
            hover_ring: root.hover_ring
            layer.enabled: SceneEffects.available
            layer.effect: ShadowEffect {
                color: Theme.messageBackground
                radius: 5
            }
        }

        ScrollView {
            id: scroll

            objectName: "tileScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                width: scroll.availableWidth
                implicitHeight: information.implicitHeight + 20

                SettingInfomationView {
                    id: information

                    objectName: "settingInformation"
                    x: Math.max(20, (parent.width - information.width) / 2)
                    y: 10
                    width: Math.min(1000, parent.width - 40)
                    tiles: homeTiles
                }
            }
        }

        RowLayout {
            objectName: "fileButtons"
            Layout.fillWidth: true
            Layout.margins: 10
            visible: homeTiles.fileButtons
            spacing: 8

            CustomButtonStyle {
                objectName: "exportButton"
                padding: 5
                base_alpha: 1.0
                text: qsTrId("Home_SettingOutput")
                iconSource: Theme.image("icon_export")
                onClicked: App.exportSettings()
            }

            CustomButtonStyle {
                objectName: "importButton"
                padding: 5
                base_alpha: 1.0
                text: qsTrId("Home_SettingInput")
                iconSource: Theme.image("icon_import")
                onClicked: App.loadSettingsFile()
            }

            Item {
                Layout.fillWidth: true
            }

            CustomButtonStyle {
                objectName: "returnToDefaultButton"
                padding: 5
                base_alpha: 1.0
                text: qsTrId("Home_SettingReturn")
                iconSource: Theme.image("icon_reset")
                onClicked: App.confirmReturnToDefault()
            }
        }
    }
}
