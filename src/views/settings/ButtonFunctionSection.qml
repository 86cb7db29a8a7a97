import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// A row of the editor's second page: the section's title, right-aligned in its column, then the
// section's content on the primary background, then room to the right. Screen readers hear the
// section as a group named by its title as the focus moves into it.
RowLayout {
    id: root

    required property string title
    // The focus time's row: its title further from the content, its content without margins.
    property bool compact: false
    // The content, side by side.
    default property alias content: box.data

    Accessible.role: Accessible.Grouping
    Accessible.name: root.title
    Accessible.ignored: Layers.covered(root)

    Item {
        Layout.preferredWidth: 162
        Layout.leftMargin: root.compact ? 0 : 2
        Layout.rightMargin: root.compact ? 10 : 0
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: sectionTitle.implicitHeight

        LabelText {
            id: sectionTitle

            objectName: "sectionTitle"
            anchors.right: parent.right
            width: Math.min(implicitWidth, parent.width)
            text: root.title
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            partOfName: true
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        Layout.topMargin: root.compact ? 0 : 5
        Layout.bottomMargin: root.compact ? 0 : 5
        Layout.rightMargin: root.compact ? 0 : 5
        implicitWidth: box.implicitWidth
        implicitHeight: box.implicitHeight
        color: Theme.primaryBackground

        RowLayout {
            id: box

            anchors.fill: parent
            spacing: root.compact ? 0 : 5
        }
    }

    Item {
        Layout.preferredWidth: 80
    }
}
