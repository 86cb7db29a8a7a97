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
        id: pageComponent

        ConnectView {
            anchors.fill: parent
        }
    }

    // The window's content, at the window's size.
    Item {
        id: frame
    }

    Component {
        id: rootComponent

        RootView {
            anchors.fill: parent
        }
    }

    ViewTestCase {
        name: "ConnectView"

        function panelButton(page, panel) {
            return findChild(findChild(page, panel), "connectButton");
        }

        // The window of `width` x `height` showing the connection page, once it is laid out.
        function windowOf(width, height) {
            Bench.setSetting("showStartPage", true);
            frame.width = width;
            frame.height = height;
            const root = createTemporaryObject(rootComponent, frame);
            const pending = item => isPolishScheduled(item) || Array.from(item.children).some(pending);
            tryVerify(() => !pending(root));
            return root;
        }

        function rectIn(item) {
            const topLeft = item.mapToItem(frame, 0, 0);
            const bottomRight = item.mapToItem(frame, item.width, item.height);
            return Qt.rect(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
        }

        // The rectangle of a panel's drawings (pictures and arrows), found from its computer's picture.
        function drawingOf(panel) {
            const find = item => Array.from(item.children).reduce((found, child) => found ?? (String(child.source ?? "").endsWith("/image_pc.svg") ? child : find(child)), null);
            const row = find(panel).parent;
            const parts = Array.from(row.children).filter(child => child.visible && (child.implicitWidth > 0 || child.children.length > 0)).map(rectIn);
            const left = Math.min(...parts.map(r => r.x));
            const right = Math.max(...parts.map(r => r.x + r.width));
            const top = Math.min(...parts.map(r => r.y));
            const bottom = Math.max(...parts.map(r => r.y + r.height));
            return Qt.rect(left, top, right - left, bottom - top);
        }

        function verifyInside(inner, outer, what) {
            const tolerance = 0.5;
            verify(inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance && inner.x + inner.width <= outer.x + outer.width + tolerance && inner.y + inner.height <= outer.y + outer.height + tolerance, what + ": " + JSON.stringify(inner) + " not inside " + JSON.stringify(outer));
        }

        function test_everythingInsideTheSmallestWindow() {
            const root = windowOf(800, 600);
            // What the page shows of itself: it clips what overflows it.
            const page = rectIn(findChild(root, "pageLoader"));
            verifyInside(page, Qt.rect(0, 0, 800, 600), "page");
            for (const name of ["panelWithoutCamera", "panelWithCamera", "panelFirmwareUpdate"]) {
                const panel = rectIn(findChild(root, name));
                verifyInside(panel, page, name);
                const button = findChild(findChild(root, name), "connectButton");
                const buttonRect = rectIn(button);
                verifyInside(buttonRect, panel, name + " button");
                verify(button.implicitWidth <= button.width, name + " button squeezed");
                const drawings = drawingOf(findChild(root, name));
                verifyInside(drawings, panel, name + " drawing");
                verify(drawings.x + drawings.width <= buttonRect.x, name + " drawing under its button");
            }
        }

        // Panels 1 and 3: the drawing stands halfway between the panel's leading 50 and the
        // button's margin of 10; the computer's picture has a padding of 5 before it, the arrow
        // one of 20 after it.
        function test_directDrawingStandsBetweenTwoSpacers() {
            const root = windowOf(1024, 720);
            for (const name of ["panelWithoutCamera", "panelFirmwareUpdate"]) {
                const panel = rectIn(findChild(root, name));
                const button = rectIn(findChild(findChild(root, name), "connectButton"));
                const drawings = drawingOf(findChild(root, name));
                const before = drawings.x - 5 - (panel.x + 50);
                const after = button.x - 10 - (drawings.x + drawings.width + 20);
                verify(before > 10, name + ": " + before);
                verify(Math.abs(before - after) <= 1, name + ": " + before + " before, " + after + " after");
            }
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
