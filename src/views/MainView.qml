import QtQuick
import Lens.Views.Controls
import Lens.Views

// The main area: the page that `selected_menu` names, created anew whenever the page changes.
Item {
    id: root

    // A page was created: the window puts the focus on it.
    signal pageShown

    // The page of each menu entry, by address, so that a page is compiled only when it is
    // first shown and the window's first frame waits for none but the one it shows.
    function pageFor(menu: int): string {
        switch (menu) {
        case MenuIds.CONNECT:
            return "ConnectView.qml";
        case MenuIds.HOME:
            return "HomeView.qml";
        case MenuIds.CSW_CBT_SETTING:
        case MenuIds.CBT_SETTING:
            return "Settings/CustomSettingView.qml";
        case MenuIds.RING_SETTING:
            return "Settings/RingSettingView.qml";
        case MenuIds.ADJUSTMENT:
            return "Settings/AdjustmentView.qml";
        case MenuIds.FIRMWARE_INFO:
            return "FirmwareInfoView.qml";
        case MenuIds.VERSION_INFO:
            return "VersionInfoView.qml";
        case MenuIds.FUNCTION_DESCRIPTION:
            return "Settings/FunctionDescriptionView.qml";
        default:
            return "";
        }
    }

    Loader {
        id: pageLoader

        objectName: "pageLoader"
        anchors.fill: parent
        source: root.pageFor(App.selected_menu)
        onLoaded: root.pageShown()
    }
}
