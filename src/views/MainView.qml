import QtQuick
import Lens.Views.Controls
import Lens.Views
import Lens.Views.Settings

// The main area: the page that `selected_menu` names, created anew whenever the page changes.
Item {
    id: root

    function pageFor(menu: int): Component {
        switch (menu) {
        case MenuIds.CONNECT:
            return connectPage;
        case MenuIds.RING_SETTING:
            return ringSettingPage;
        case MenuIds.ADJUSTMENT:
            return adjustmentPage;
        case MenuIds.FUNCTION_DESCRIPTION:
            return functionDescriptionPage;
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

    Component {
        id: ringSettingPage

        RingSettingView {
        }
    }

    Component {
        id: adjustmentPage

        AdjustmentView {
        }
    }

    Component {
        id: functionDescriptionPage

        FunctionDescriptionView {
        }
    }
}
