import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The current function of one switch position in words; nothing at all while the lens does not
// support the function the position holds.
Item {
    id: root

    required property int sw_id
    readonly property bool shown: item.shown
    readonly property string text: item.text
    // The text is part of the name of a row around it (`LabelText.partOfName`).
    property alias partOfName: label.partOfName

    visible: root.shown
    implicitWidth: root.shown ? label.implicitWidth + 10 : 0
    implicitHeight: root.shown ? label.implicitHeight + 10 : 0

    ReferenceButtonItem {
        id: item

        sw_id: root.sw_id
    }

    LabelText {
        id: label

        objectName: "functionText"
        x: 5
        y: 5
        width: Math.max(0, root.width - 10)
        text: root.text
        wrapMode: Text.WordWrap
    }
}
