import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The header of the editor's second page: the picture and title of the position being edited,
// the name of the chosen function, and, but for no function, its help icon (the tooltip) and its
// web icon (the help page).
RowLayout {
    id: root

    required property int function_id

    spacing: 0

    Item {
        Layout.preferredWidth: 32
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 8
        Layout.leftMargin: 5
        Layout.bottomMargin: 2
        implicitHeight: icon.implicitHeight

        Image {
            id: icon

            objectName: "headerIcon"
            readonly property string name: ButtonFunctionPage.headerIcon

            anchors.horizontalCenter: parent.horizontalCenter
            visible: icon.name !== ""
            source: icon.name !== "" ? Theme.image(icon.name) : ""
        }
    }

    LabelText {
        objectName: "positionTitle"
        Layout.preferredWidth: 115
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 7
        Layout.bottomMargin: 7
        Layout.leftMargin: 5
        Layout.rightMargin: 10
        text: CustomSettingRows.title(App.popup.sw_id)
        font.bold: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        // The page's dialog is named by it.
        partOfName: true
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 10
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        implicitHeight: name.implicitHeight + 10
        color: Theme.primaryBackground

        LabelText {
            id: name

            objectName: "functionName"
            x: 5
            y: 5
            width: parent.width - 10
            text: App.button_item.function_labels[root.function_id] ?? ""
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ButtonFunctionHelpIcons {
        function_id: root.function_id
        title: name.text
        side: 40
    }
}
