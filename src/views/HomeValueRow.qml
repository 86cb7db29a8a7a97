import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// One row of a home tile: the setting's name, a colon and its current value, which screen
// readers read as one text.
RowLayout {
    id: root

    required property string titleKey
    required property string value

    spacing: 0
    Accessible.role: Accessible.Paragraph
    Accessible.name: qsTrId("Accessible_SettingRow").arg(qsTrId(root.titleKey)).arg(root.value)
    Accessible.ignored: Layers.covered(root)

    LabelText {
        text: qsTrId(root.titleKey)
        partOfName: true
    }

    LabelText {
        text: ":"
        partOfName: true
    }

    LabelText {
        objectName: "value"
        Layout.margins: 5
        text: root.value
        partOfName: true
    }

    Item {
        Layout.fillWidth: true
    }
}
