import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The help and web icons of a button function: its tooltip in the message panel, its help page
// in the browser; none for a function without help.
RowLayout {
    id: root

    required property int function_id
    // The function's label, the tooltip's title.
    required property string title
    property real side: 40

    spacing: 0
    visible: FunctionHelp.hasTooltip(FunctionTypes.CUSTOM, root.function_id)

    Icon {
        objectName: "helpIcon"
        Layout.preferredWidth: root.side
        Layout.preferredHeight: root.side
        image: "icon_help"
        text: qsTrId("Accessible_Help")
        subject: root.title
        onClicked: FunctionHelp.showTooltip(FunctionTypes.CUSTOM, root.function_id, root.title)
    }

    Icon {
        objectName: "webIcon"
        Layout.preferredWidth: root.side
        Layout.preferredHeight: root.side
        image: "icon_web"
        text: qsTrId("Accessible_WebHelp")
        subject: root.title
        onClicked: WebLink.open(FunctionHelp.helpAddress(root.function_id))
    }
}
