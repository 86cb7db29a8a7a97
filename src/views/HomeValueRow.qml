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

    LabelText {
        text: qsTrId(root.titleKey)
    }

    LabelText {
        text: ":"
    }

    LabelText {
        objectName: "value"
        Layout.margins: 5
        text: root.value
    }

    Item {
        Layout.fillWidth: true
    }
}
