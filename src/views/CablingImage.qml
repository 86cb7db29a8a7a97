import QtQuick
import Lens.Views.Controls

// A drawing of the connection page (computer, cable, lens, camera), with its shadow.
Image {
    id: root

    required property string name

    source: Theme.image(root.name)
    layer.enabled: SceneEffects.available
    layer.effect: ShadowEffect {
        color: Qt.rgba(0, 0, 0, 0.4)
        radius: 1
        verticalOffset: 2
    }
}
