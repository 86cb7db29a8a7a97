import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The custom switch and button setting page: one row per position whose function the user can
// choose, and the Return button to the home page. The page itself writes nothing.
PagePane {
    id: root

    // The page of the custom switch, or of the custom button alone.
    title: qsTrId(App.selected_menu === MenuIds.CBT_SETTING ? "Menu_ButtonSetting" : "Menu_SwitchSetting")

    ScrollView {
        id: scroll

        anchors.fill: parent
        anchors.margins: 20

        ColumnLayout {
            width: scroll.availableWidth
            spacing: 10

            LabelText {
                objectName: "switchExplanation"
                visible: CustomSettingRows.explanation
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                Layout.rightMargin: 10
                text: qsTrId("CustomSetting_CustomSwitchExplanation")
                wrapMode: Text.WordWrap
            }

            Repeater {
                model: CustomSettingRows.positions

                CustomSwitchButtonView {
                    required property int modelData

                    Layout.fillWidth: true
                    sw_id: modelData
                }
            }

            CustomButtonStyle {
                objectName: "returnButton"
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 5
                base_alpha: 1.0
                text: qsTrId("Common_Return")
                iconSource: Theme.image("icon_prev")
                onClicked: App.selected_menu = MenuIds.HOME
            }
        }
    }
}
