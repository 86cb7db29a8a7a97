import QtQuick
import Lens.Views.Controls

// The square box a setting popup stands on, casting its shadow on the dimmed window.
Rectangle {
    color: Theme.mainAreaBackground
    layer.enabled: SceneEffects.available
    layer.effect: ShadowEffect {
        color: Theme.popupShadowBackground
        radius: 20
    }
}
