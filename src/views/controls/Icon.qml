import QtQuick
import Lens.Views.Controls

// The help and web icons beside the popups' titles: a picture in a square as wide as `width`,
// highlighted while the pointer is over it. The screens give it its name for screen readers
// (`text`, which is not drawn) and their own action.
ButtonBehaviour {
    id: root

    readonly property bool hover_tooltip: root.hovered
    required property string image

    implicitWidth: 24
    height: root.width

    Rectangle {
        objectName: "hoverBackground"
        anchors.fill: parent
        color: Theme.hoverBackground
        opacity: root.hover_tooltip ? 0.5 : 0
    }

    Image {
        anchors.centerIn: parent
        source: Theme.image(root.image)
        layer.enabled: SceneEffects.available
        layer.effect: ShadowEffect {
            color: Theme.messageBackground
            radius: 3
            horizontalOffset: -2
            verticalOffset: 2
        }
    }
}
