import QtQuick
import Lens.Views.Controls

// The bar of the firmware download. With no progress yet a segment keeps sliding through the
// track; any progress shows as a fill of that share of the track, never more than all of it.
// Screen readers read it as a progress bar named `name` and follow its share done, from 0 to
// 100 percent, as whole percents: every block of an update need not reach them. Hidden, it keeps
// the last share shown, so that a reader still catching up after a short update hears how far it
// came, not the 0 the model goes back to.
Item {
    id: root

    property real value: 0
    property string name
    // The sliding segment is running.
    readonly property bool isAnimation: slide.running
    readonly property real fillWidth: Math.min(root.value * root.width, root.width)

    implicitHeight: 20
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.primaryLabel
        opacity: 0.3
    }

    Rectangle {
        id: segment

        width: root.width * 0.25
        height: root.height
        color: Theme.accent
        visible: root.value === 0

        NumberAnimation on x  {
            id: slide

            from: -segment.width
            to: root.width
            duration: 2000
            loops: Animation.Infinite
            running: segment.visible
        }
    }

    Rectangle {
        width: root.fillWidth
        height: root.height
        color: Theme.accent
        visible: root.value !== 0

        Behavior on width  {
            NumberAnimation {
                duration: 250
            }
        }
    }

    ProgressShare {
        id: share

        objectName: "progressShare"
        anchors.fill: parent
        Accessible.role: Accessible.ProgressBar
        Accessible.name: root.name
        Accessible.ignored: Layers.covered(root)
    }

    Binding {
        target: share
        property: "percent"
        value: Math.round(Math.min(root.value, 1) * 100)
        when: root.visible
        restoreMode: Binding.RestoreNone
    }
}
