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

    // The label's own width while the row is shown; a row not shown widens nothing.
    readonly property real labelWidth: root.visible ? labelText.implicitWidth : 0

    // The label's own width, each time it changes.
    signal measured(real width)

    spacing: 0
    onLabelWidthChanged: root.measured(root.labelWidth)
    Component.onCompleted: root.measured(root.labelWidth)

    LabelText {
        id: labelText

        objectName: "rowLabel"
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 10
        Layout.leftMargin: 10
        Layout.rightMargin: 10
        Layout.preferredWidth: Math.max(root.label_width, labelText.implicitWidth)
        text: root.label
        wrapMode: Text.WordWrap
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
