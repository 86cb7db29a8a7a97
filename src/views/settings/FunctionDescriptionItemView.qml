import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// One entry of the function-description page: the function's label, cut after two lines, and
// the help icon that opens its tooltip in the message panel (none for the unused function).
Item {
    id: root

    required property string text
    // A FunctionType, and the function within it.
    required property int type
    required property int function_id

    objectName: "entry_" + root.type + "_" + root.function_id
    implicitHeight: 32
    implicitWidth: row.implicitWidth

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 2
        spacing: 0

        LabelText {
            objectName: "entryLabel"
            Layout.fillWidth: true
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            Layout.alignment: Qt.AlignVCenter
            text: root.text
            color: Theme.primaryForeground
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Icon {
            objectName: "entryHelp"
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            visible: FunctionHelp.hasTooltip(root.type, root.function_id)
            image: "icon_help"
            text: qsTrId("Accessible_Help")
            subject: root.text
            onClicked: FunctionHelp.showTooltip(root.type, root.function_id, root.text)
        }
    }
}
