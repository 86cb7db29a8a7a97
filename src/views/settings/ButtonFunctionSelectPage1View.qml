import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The first page of the button-function editor: the title of the position being edited, a row
// for each function family the lens supports, and Back (also on Escape), which closes the popup and
// changes nothing. Screen readers hear it as a dialog named by the position.
Item {
    id: root

    implicitWidth: column.width + 40
    implicitHeight: column.implicitHeight + 40
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text
    Accessible.ignored: Layers.covered(root)

    SettingPopupBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column

        x: 20
        y: 20
        width: 600

        LabelText {
            id: title

            objectName: "positionTitle"
            Layout.fillWidth: true
            Layout.margins: 5
            Layout.bottomMargin: 15
            text: CustomSettingRows.title(App.popup.sw_id)
            font.pixelSize: Theme.headlineSize
            font.bold: true
            wrapMode: Text.WordWrap
            partOfName: true
        }

        Column {
            id: rows

            Layout.fillWidth: true
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            spacing: 5

            Repeater {
                model: ButtonFunctionRows.rows

                ButtonFunctonItem {
                    required property int modelData

                    width: parent ? parent.width : 0
                    function_id: modelData
                }
            }
        }

        CustomButtonStyle {
            objectName: "backButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 10
            base_alpha: 1.0
            labelMinWidth: 80
            text: qsTrId("ButtonSelect_Back")
            cancels: true
            onClicked: App.popup.show_popup = false
        }
    }
}
