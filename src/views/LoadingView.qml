import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls

// The busy indicator of the connection screen: a ring of dots that turns once a second, and a
// label under it.
ColumnLayout {
    id: root

    property string label: ""
    property bool isAnimation: true

    Item {
        Layout.fillHeight: true
    }

    Canvas {
        id: ring

        objectName: "loadingRing"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48

        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            const centre = width / 2;
            const radius = centre - 4;
            // Dots along the first 0.6 of the circle, shaded from grey to white around it.
            const dots = 12;
            for (let i = 0; i < dots; ++i) {
                const share = i / dots;
                if (share > 0.6)
                    break;
                const angle = share * 2 * Math.PI;
                const shade = 0.5 + share / 0.6 * 0.5;
                ctx.fillStyle = Qt.rgba(shade, shade, shade, 1);
                ctx.beginPath();
                ctx.arc(centre + radius * Math.cos(angle), centre + radius * Math.sin(angle), 4, 0, 2 * Math.PI);
                ctx.fill();
            }
        }

        RotationAnimator on rotation  {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.isAnimation
        }
    }

    LabelText {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        text: root.label
        color: Theme.primaryForeground
        maximumLineCount: 1
    }

    Item {
        Layout.fillHeight: true
    }
}
