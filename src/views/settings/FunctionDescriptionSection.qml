import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// A section of the function-description page: its title bar, then its entries.
ColumnLayout {
    id: root

    required property string title
    default property alias entries: entryColumn.data

    spacing: 0

    Rectangle {
        Layout.fillWidth: true
        Layout.bottomMargin: 5
        implicitHeight: titleText.implicitHeight + 10
        color: Theme.headerBackground

        LabelText {
            id: titleText

            objectName: "sectionTitle"
            x: 5
            y: 5
            width: parent.width - 10
            text: root.title
            wrapMode: Text.WordWrap
        }
    }

    ColumnLayout {
        id: entryColumn

        Layout.fillWidth: true
        Layout.margins: 10
        spacing: 0
    }
}
