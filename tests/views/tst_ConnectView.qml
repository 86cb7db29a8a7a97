import QtQuick
import QtTest
import Lens.Views
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 760
    height: 650

    Component {
        id: pageComponent

        ConnectView {
            anchors.fill: parent
        }
    }

    ViewTestCase {
        name: "ConnectView"

        function panelButton(page, panel) {
            return findChild(findChild(page, panel), "connectButton");
        }

        function test_panelsRecordTheProcedure_data() {
            return [{
                    "tag": "without camera",
                    "panel": "panelWithoutCamera",
                    "mode": "customize",
                    "page": MenuIds.HOME
                }, {
                    "tag": "with camera",
                    "panel": "panelWithCamera",
                    "mode": "customize",
                    "page": MenuIds.HOME
                }, {
                    "tag": "firmware update",
                    "panel": "panelFirmwareUpdate",
                    "mode": "firmwareUpdate",
                    "page": MenuIds.FIRMWARE_INFO
                }];
        }

        function test_panelsRecordTheProcedure(data) {
            const page = createTemporaryObject(pageComponent, top);
            const button = panelButton(page, data.panel);
            waitForItemPolished(findChild(page, data.panel).parent);
            mouseClick(button);
            compare(Bench.connectMode(), data.mode);
            tryCompare(App, "connect_state", ConnectStates.CONNECT_COMPLETE, 5000);
            compare(App.selected_menu, data.page);
            compare(Bench.connectMode(), "customize");
        }

        function test_busyIndicatorWhileConnecting() {
            const page = createTemporaryObject(pageComponent, top);
            verify(findChild(page, "panelWithCamera").visible);
            Bench.addFault("silent");
            App.connectLens(true);
            tryVerify(() => findChild(page, "loadingRing") !== null && findChild(page, "loadingRing").visible);
            verify(!findChild(page, "panelWithCamera").visible);
            tryCompare(App.message, "show_message", true, 3000);
            App.message.answerOk();
            tryVerify(() => findChild(page, "panelWithCamera").visible);
            tryVerify(() => {
                    const ring = findChild(page, "loadingRing");
                    return !ring || !ring.visible;
                });
        }

        function test_panelHeights() {
            const page = createTemporaryObject(pageComponent, top);
            const withCamera = findChild(page, "panelWithCamera");
            waitForItemPolished(withCamera.parent);
            compare(findChild(page, "panelWithoutCamera").height, 100);
            compare(findChild(page, "panelFirmwareUpdate").height, 100);
            // The camera panel grows with its sleep warning.
            verify(withCamera.height > 100);
            verify(withCamera.width <= 580);
        }
    }
}
