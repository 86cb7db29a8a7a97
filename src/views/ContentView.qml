import QtQuick
import Lens.Views.Controls
import Lens.Views

// The content of the main window: the root view over the one application model.
Item {
    id: root

    RootView {
        anchors.fill: parent
    }
}
