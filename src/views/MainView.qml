import QtQuick
import Lens.Views.Controls
import Lens.Views.Settings
import Lens.Views

// The main area: the page that `selected_menu` names, created anew whenever the page changes.
Item {
    id: root

    function pageFor(menu: int): Component {
        switch (menu) {
        case MenuIds.CONNECT:
            return connectPage;
        case MenuIds.HOME:
            return homePage;
        case MenuIds.CSW_CBT_SETTING:
        case MenuIds.CBT_SETTING:
            return customSettingPage;
        case MenuIds.RING_SETTING:
            return ringSettingPage;
        case MenuIds.ADJUSTMENT:
            return adjustmentPage;
        case MenuIds.FIRMWARE_INFO:
            return firmwarePage;
        case MenuIds.VERSION_INFO:
            return versionPage;
        case MenuIds.FUNCTION_DESCRIPTION:
            return functionDescriptionPage;
        default:
            return null;
        }
    }

    Loader {
        id: pageLoader

        objectName: "pageLoader"
        anchors.fill: parent
        sourceComponent: root.pageFor(App.selected_menu)
    }

    Component {
        id: connectPage

        ConnectView {
        }
    }

    Component {
        id: homePage

        HomeView {
        }
    }

    Component {
        id: customSettingPage

        CustomSettingView {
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
        id: firmwarePage

        FirmwareInfoView {
        }
    }

    Component {
        id: versionPage

        VersionInfoView {
        }
    }

    Component {
        id: functionDescriptionPage

        FunctionDescriptionView {
        }
    }
}
