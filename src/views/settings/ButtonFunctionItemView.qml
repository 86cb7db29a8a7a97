import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// A row of the editor's first page: Select, which gives the position the row's function (or goes
// on with the variant it already has), the function's name, and, but for no function, the help
// icon (its tooltip) and the web icon (its help page).
Item {
    id: root

    required property string text
    // The row's own function code.
    required property int function_id

    objectName: "functionRow_" + root.function_id
    implicitHeight: 32
    implicitWidth: row.implicitWidth + 4

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        spacing: 0

        PrimaryButtonStyle {
            objectName: "selectButton"
            Layout.alignment: Qt.AlignVCenter
            Layout.rightMargin: 2
            base_alpha: 0.8
            text: qsTrId("ButtonSelect_Select")
            subject: root.text
            onClicked: ButtonFunctionRows.selectAction(root.function_id)
        }

        LabelText {
            objectName: "functionName"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            text: root.text
            color: Theme.primaryForeground
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        ButtonFunctionHelpIcons {
            function_id: root.function_id
            title: root.text
            side: 32
        }
    }
}
