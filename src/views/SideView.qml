import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The side menu: the pages the user can open, the online-help button at the bottom.
Item {
    id: root

    implicitWidth: 240

    SideMenuRows {
        id: rows

        vm: App
    }

    ColumnLayout {
        x: 10
        y: 10
        width: 230
        height: root.height - 30
        spacing: 0

        Repeater {
            model: rows.upperRows

            MenuItemView {
                Layout.fillWidth: true
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 10

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 1
                color: Theme.hoverBackground
                opacity: 0.4
            }
        }

        Repeater {
            model: rows.lowerRows

            MenuItemView {
                Layout.fillWidth: true
            }
        }

        Item {
            Layout.fillHeight: true
        }

        CustomButtonStyle {
            objectName: "onlineHelpButton"
            Layout.alignment: Qt.AlignHCenter
            base_alpha: 1.0
            labelWidth: 150
            text: qsTrId("VersionInfo_OnlineHelp")
            iconSource: Theme.image("icon_popup")
            onClicked: WebLink.openLocalized("VersionInfo_OnlineHelpURL")
        }

        Item {
            Layout.preferredHeight: 10
        }
    }
}
