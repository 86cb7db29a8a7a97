import QtQuick
import QtTest
import Lens.Views
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    Component {
        id: rootComponent

        RootView {
            anchors.fill: parent
        }
    }

    ViewTestCase {
        name: "PopupView"

        function test_closingRemovesTheDimmingLayer() {
            Bench.setSetting("showStartPage", true);
            const root = createTemporaryObject(rootComponent, top);
            const layer = findChild(root, "popupLayer");
            compare(layer.item, null);
            App.popup.show_popup = true;
            verify(layer.item);
            verify(root.contentBlurred);
            App.popup.show_popup = false;
            compare(layer.item, null);
            verify(!root.contentBlurred);
        }

        function test_leavingTheConnectionClosesThePopup() {
            Bench.setSetting("showStartPage", true);
            const root = createTemporaryObject(rootComponent, top);
            connectLens();
            App.popup.show_popup = true;
            verify(findChild(root, "popupLayer").item);
            App.connect_state = ConnectStates.NOT_CONNECT;
            compare(findChild(root, "popupLayer").item, null);
        }
    }
}
