import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// One position of the custom setting screen: its title, its icon, the Change button that opens
// the button-function editor for it, and its current function.
Rectangle {
    id: root

    required property int sw_id

    objectName: "positionRow_" + root.sw_id
    color: Theme.primaryBackground
    implicitHeight: column.implicitHeight
    implicitWidth: column.implicitWidth

    ColumnLayout {
        id: column

        width: root.width
        spacing: 0

        LabelText {
            objectName: "positionTitle"
            Layout.fillWidth: true
            Layout.topMargin: 10
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 5
            text: CustomSettingRows.title(root.sw_id)
            wrapMode: Text.WordWrap
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 10
            spacing: 0

            Item {
                Layout.preferredWidth: 150
                Layout.alignment: Qt.AlignTop
                implicitHeight: icon.implicitHeight + 10

                Image {
                    id: icon

                    objectName: "positionIcon"
                    x: 20
                    source: Theme.image(CustomSettingRows.icon(root.sw_id))
                }
            }

            PrimaryButtonStyle {
                objectName: "changeButton"
                Layout.alignment: Qt.AlignVCenter
                Layout.maximumWidth: 60
                Layout.topMargin: 2
                Layout.leftMargin: 10
                Layout.bottomMargin: 10
                Layout.rightMargin: 5
                base_alpha: 0.9
                text: qsTrId("Common_Change")
                subject: CustomSettingRows.title(root.sw_id)
                onClicked: App.popup.showPopup(PopupIds.FunctionSelect, root.sw_id)
            }

            ReferenceButtonItemView {
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                Layout.leftMargin: 5
                Layout.bottomMargin: 10
                Layout.rightMargin: 10
                sw_id: root.sw_id
            }
        }
    }
}
