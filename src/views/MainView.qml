import QtQuick
import Lens.Views.Controls
import Lens.Views

// The main area: the page that `selected_menu` names, created anew whenever the page changes.
Item {
    id: root

    function pageFor(menu: int): Component {
        switch (menu) {
        case MenuIds.CONNECT:
            return connectPage;
        default:
            return null;
        }
    }

    Loader {
        id: pageLoader

        anchors.fill: parent
        sourceComponent: root.pageFor(App.selected_menu)
    }

    Component {
        id: connectPage

        ConnectView {
        }
    }
}
