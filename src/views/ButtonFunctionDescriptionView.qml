import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls

// One label and description row of a tooltip. The rows of one tooltip share the label column's
// width: each reports its label's width, and the panel widens the column to the widest.
RowLayout {
    id: root

    required property string label
    required property string desc
    required property real label_width

    // The label's own width, as laid out.
    signal measured(real width)

    spacing: 0

    LabelText {
        id: labelText

        objectName: "rowLabel"
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 10
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.preferredWidth: Math.max(root.label_width, labelText.naturalWidth)
        // A long label wraps rather than squeezing its description out.
        readonly property real naturalWidth: Math.min(implicitWidth, 280)

        text: root.label
        wrapMode: Text.WordWrap
        onNaturalWidthChanged: root.measured(labelText.naturalWidth)
        Component.onCompleted: root.measured(labelText.naturalWidth)
    }

    LabelText {
        objectName: "rowDescription"
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 10
        Layout.fillWidth: true
        text: root.desc
        wrapMode: Text.WordWrap
    }
}
