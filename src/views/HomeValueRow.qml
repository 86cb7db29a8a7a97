import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// One row of a home tile: the setting's name, a colon and its current value.
RowLayout {
    id: root

    required property string titleKey
    required property string value

    spacing: 0

    Text {
        text: qsTrId(root.titleKey)
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSize
        color: Theme.primaryLabel
    }

    Text {
        text: ":"
        font.pixelSize: Theme.fontSize
        color: Theme.primaryLabel
    }

    Text {
        objectName: "value"
        Layout.margins: 5
        text: root.value
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontSize
        color: Theme.primaryLabel
    }

    Item {
        Layout.fillWidth: true
    }
}
