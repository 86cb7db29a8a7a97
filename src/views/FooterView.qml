import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The status line at the bottom: a failed version check, centred, with the error picture;
// nothing when there is nothing to say.
Rectangle {
    id: root

    implicitHeight: line.visible ? line.implicitHeight : 0
    color: Theme.primaryBackground

    RowLayout {
        id: line

        objectName: "footerLine"
        anchors.centerIn: parent
        visible: App.footer_message !== ""

        Image {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            Layout.margins: 2
            source: Theme.image("icon_error")
            sourceSize.width: 16
            sourceSize.height: 16
            fillMode: Image.PreserveAspectFit
        }

        LabelText {
            Layout.margins: 2
            text: App.footer_message
        }
    }
}
