import QtQuick
import QtTest
import Lens.Views
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 300
    height: 720

    Component {
        id: sideComponent

        SideView {
            height: 720
        }
    }

    ViewTestCase {
        name: "SideView"

        function cleanup() {
            Bench.setSetting("visibleAFCustomize", false);
        }

        // How many pixels of the row's top-right 16 x 16 corner are drawn in `colour`: above the
        // diagonal from the corner's top left to its bottom right, where the mark lies, and below.
        function cornerPixels(row, colour) {
            // The test's window, whose origin `top` is: an item's grab is taken at its position in
            // its parent, not in the window.
            const image = grabImage(top);
            const corner = row.mapToItem(top, row.width - 16, 0);
            const counts = {
                "above": 0,
                "below": 0
            };
            const near = (a, b) => Math.abs(a.r - b.r) < 0.06 && Math.abs(a.g - b.g) < 0.06 && Math.abs(a.b - b.b) < 0.06;
            for (let y = 0; y < 16; ++y)
                for (let x = 0; x < 16; ++x)
                    if (near(image.pixel(corner.x + x, corner.y + y), colour))
                        ++counts[x > y ? "above" : "below"];
            return counts;
        }

        function rowsOf(side) {
            return visibleNamed(side, "menuRow_").map(name => parseInt(name.substring(8)));
        }

        function test_rowsFollowTheLensSupport_data() {
            const M = MenuIds;
            return [{
                    "tag": "no lens",
                    "connect": false,
                    "support": 0xFF,
                    "af": false,
                    "rows": [M.CONNECT, M.VERSION_INFO]
                }, {
                    "tag": "nothing settable",
                    "connect": true,
                    "support": 0x00,
                    "af": false,
                    "rows": [M.FIRMWARE_INFO, M.VERSION_INFO]
                }, {
                    "tag": "everything, AF fine adjustment shown",
                    "connect": true,
                    "support": 0xFF,
                    "af": true,
                    "rows": [M.HOME, M.CSW_CBT_SETTING, M.RING_SETTING, M.ADJUSTMENT, M.FIRMWARE_INFO, M.VERSION_INFO, M.FUNCTION_DESCRIPTION]
                }, {
                    "tag": "custom button only",
                    "connect": true,
                    "support": 0x01,
                    "af": false,
                    "rows": [M.HOME, M.CBT_SETTING, M.FIRMWARE_INFO, M.VERSION_INFO, M.FUNCTION_DESCRIPTION]
                }, {
                    "tag": "one ring item only",
                    "connect": true,
                    "support": 0x10,
                    "af": false,
                    "rows": [M.HOME, M.RING_SETTING, M.FIRMWARE_INFO, M.VERSION_INFO, M.FUNCTION_DESCRIPTION]
                }, {
                    "tag": "AF fine adjustment the user has not asked for",
                    "connect": true,
                    "support": 0x80,
                    "af": false,
                    "rows": [M.FIRMWARE_INFO, M.VERSION_INFO]
                }, {
                    "tag": "AF fine adjustment only, shown",
                    "connect": true,
                    "support": 0x80,
                    "af": true,
                    "rows": [M.HOME, M.ADJUSTMENT, M.FIRMWARE_INFO, M.VERSION_INFO, M.FUNCTION_DESCRIPTION]
                }];
        }

        function test_rowsFollowTheLensSupport(data) {
            Bench.setLens({
                    "settingSupport": data.support
                });
            Bench.setSetting("visibleAFCustomize", data.af);
            const side = createTemporaryObject(sideComponent, top);
            if (data.connect)
                connectLens();
            tryVerify(() => JSON.stringify(rowsOf(side)) === JSON.stringify(data.rows), 2000, JSON.stringify(rowsOf(side)));
        }

        function test_connectingKeepsTheMenuAndItsRows() {
            const side = createTemporaryObject(sideComponent, top);
            Bench.addFault("silent");
            App.connectLens(true);
            compare(App.connect_state, ConnectStates.CONNECTING);
            compare(rowsOf(side), [MenuIds.CONNECT, MenuIds.VERSION_INFO]);
            clickItem(side, "menuRow_" + MenuIds.VERSION_INFO);
            compare(App.selected_menu, MenuIds.VERSION_INFO);
            tryCompare(App.message, "show_message", true, 3000);
        }

        function test_clickingTheShownRowSelectsItAgain() {
            const side = createTemporaryObject(sideComponent, top);
            let changes = 0;
            const count = () => ++changes;
            App.selected_menuChanged.connect(count);
            clickItem(side, "menuRow_" + MenuIds.CONNECT);
            App.selected_menuChanged.disconnect(count);
            compare(App.selected_menu, MenuIds.CONNECT);
            compare(changes, 0);
        }

        function test_newBandsAndTheCornerMark() {
            Bench.serve("/varnelo/lens/VL50SE.xml", "<Info><Version>02.00</Version></Info>");
            const side = createTemporaryObject(sideComponent, top);
            // The utility on the content server is newer than this one.
            const version = findChild(side, "menuRow_" + MenuIds.VERSION_INFO);
            tryVerify(() => findChild(version, "newBand").visible);
            connectLens();
            const firmware = findChild(side, "menuRow_" + MenuIds.FIRMWARE_INFO);
            tryVerify(() => findChild(firmware, "newBand").visible, 3000);
            App.selected_menu = MenuIds.FIRMWARE_INFO;
            verify(findChild(firmware, "cornerMark").visible);
            // The accent-coloured mark fills the corner beside the red band.
            const mark = cornerPixels(firmware, Theme.accent);
            verify(mark.above >= 100, JSON.stringify(mark));
            compare(mark.below, 0);
            const band = cornerPixels(firmware, Theme.errorRed);
            compare(band.above, 0);
            verify(band.below >= 40, JSON.stringify(band));
            compare(cornerPixels(findChild(side, "menuRow_" + MenuIds.VERSION_INFO), Theme.accent).above, 0);
            verify(!findChild(findChild(side, "menuRow_" + MenuIds.HOME), "cornerMark").visible);
            verify(!findChild(findChild(side, "menuRow_" + MenuIds.HOME), "newBand").visible);
            Bench.serve("/varnelo/lens/VL50SE.xml", "");
        }

        // The rows and the online help in the Tab order, each pressed by Space and Enter.
        function test_keysReachAndOpenEveryRow_data() {
            return [{
                    "tag": "Return on the version row",
                    "key": Qt.Key_Return,
                    "tabs": 6,
                    "menu": MenuIds.VERSION_INFO
                }, {
                    "tag": "Enter on the firmware row",
                    "key": Qt.Key_Enter,
                    "tabs": 5,
                    "menu": MenuIds.FIRMWARE_INFO
                }, {
                    "tag": "Space on the function descriptions row",
                    "key": Qt.Key_Space,
                    "tabs": 7,
                    "menu": MenuIds.FUNCTION_DESCRIPTION
                }];
        }

        function test_keysReachAndOpenEveryRow(data) {
            Bench.setLens({
                    "settingSupport": 0xFF
                });
            Bench.setSetting("visibleAFCustomize", true);
            const side = createTemporaryObject(sideComponent, top);
            connectLens();
            tryCompare(App, "show_menu", true);
            const order = [];
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab);
                order.push(top.Window.activeFocusItem.objectName);
            }
            const M = MenuIds;
            compare(order, [M.HOME, M.CSW_CBT_SETTING, M.RING_SETTING, M.ADJUSTMENT, M.FIRMWARE_INFO, M.VERSION_INFO, M.FUNCTION_DESCRIPTION].map(menu => "menuRow_" + menu).concat(["onlineHelpButton"]));
            for (let i = 0; i < data.tabs; ++i)
                keyClick(Qt.Key_Tab);
            compare(top.Window.activeFocusItem.objectName, "menuRow_" + data.menu);
            keyClick(data.key);
            compare(App.selected_menu, data.menu);
        }

        // Up and Down move the focus between the rows, across the line between the two groups and
        // never past either end; Home and End go to the first and the last row. Nothing opens.
        function test_arrowsMoveBetweenTheRows() {
            Bench.setLens({
                    "settingSupport": 0xFF
                });
            const side = createTemporaryObject(sideComponent, top);
            connectLens();
            const M = MenuIds;
            const rows = [M.HOME, M.CSW_CBT_SETTING, M.RING_SETTING, M.FIRMWARE_INFO, M.VERSION_INFO, M.FUNCTION_DESCRIPTION];
            findChild(side, "menuRow_" + M.HOME).forceActiveFocus();
            const visited = [];
            const press = (key, times) => {
                for (let i = 0; i < times; ++i) {
                    keyClick(key);
                    visited.push(parseInt(top.Window.activeFocusItem.objectName.substring(8)));
                }
            };
            press(Qt.Key_Down, rows.length);
            press(Qt.Key_Up, 2);
            press(Qt.Key_Home, 1);
            press(Qt.Key_Up, 1);
            press(Qt.Key_End, 1);
            compare(visited, rows.slice(1).concat([M.FUNCTION_DESCRIPTION, M.VERSION_INFO, M.FIRMWARE_INFO, M.HOME, M.HOME, M.FUNCTION_DESCRIPTION]));
            compare(App.selected_menu, M.HOME);
        }

        // A screen reader hears which row's page is open: that row alone is selected.
        function test_theOpenPagesRowIsSelectedInTheTree() {
            const side = createTemporaryObject(sideComponent, top);
            const selected = () => [MenuIds.CONNECT, MenuIds.VERSION_INFO].map(menu => Bench.accessibleNode(findChild(side, "menuRow_" + menu)).selected);
            compare(selected(), [true, false]);
            App.selected_menu = MenuIds.VERSION_INFO;
            compare(selected(), [false, true]);
        }

        function test_onlineHelpOpensItsAddress() {
            const side = createTemporaryObject(sideComponent, top);
            clickItem(side, "onlineHelpButton");
            compare(Bench.openedAddresses, ["https://example.com/help/"]);
        }
    }
}
