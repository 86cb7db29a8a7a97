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
        name: "RootView"

        function init() {
            Bench.reset();
            Bench.clearSettings();
            top.width = 1024;
        }

        function createRoot(withStartPage) {
            if (!withStartPage)
                Bench.setSetting("showStartPage", true);
            const root = createTemporaryObject(rootComponent, top);
            verify(root);
            return root;
        }

        function test_startPageCoversAFirstStart() {
            const root = createRoot(true);
            verify(findChild(root, "startPageLayer").item);
            verify(root.contentBlurred);
            clickItem(root, "startButton");
            compare(root.showStartPage, false);
            verify(!root.contentBlurred);
            compare(Bench.setting("showStartPage"), undefined);
        }

        function test_startPageChoiceIsStoredOnlyByStart_data() {
            return [{
                    "tag": "ticked, then start",
                    "ticks": 1,
                    "help": false,
                    "stored": true,
                    "closed": true
                }, {
                    "tag": "ticked and unticked, then start",
                    "ticks": 2,
                    "help": false,
                    "stored": undefined,
                    "closed": true
                }, {
                    "tag": "ticked, then the help page",
                    "ticks": 1,
                    "help": true,
                    "stored": undefined,
                    "closed": false
                }];
        }

        function test_startPageChoiceIsStoredOnlyByStart(data) {
            const root = createRoot(true);
            for (let i = 0; i < data.ticks; ++i)
                clickItem(root, "dontShowNext");
            clickItem(root, data.help ? "youCanDoButton" : "startButton");
            compare(Bench.setting("showStartPage"), data.stored);
            compare(!root.showStartPage, data.closed);
            if (data.help)
                compare(Bench.openedAddresses, ["https://example.com/features/"]);
        }

        function test_storedChoiceSkipsTheStartPage() {
            const root = createRoot(false);
            compare(root.showStartPage, false);
            compare(findChild(root, "startPageLayer").item, null);
            verify(!root.contentBlurred);
        }

        // Each overlay up, a click on a side-menu row and a wheel turn reach nothing beneath it.
        function test_overlaysBlockInputBeneath_data() {
            return [{
                    "tag": "message"
                }, {
                    "tag": "lock"
                }, {
                    "tag": "popup"
                }, {
                    "tag": "start page"
                }];
        }

        function test_overlaysBlockInputBeneath(data) {
            const root = createRoot(data.tag === "start page");
            if (data.tag === "message") {
                Bench.showProbeMessage("Common_AppEndError");
                tryCompare(App.message, "show_message", true);
            } else if (data.tag === "lock") {
                App.lock = true;
            } else if (data.tag === "popup") {
                App.popup.show_popup = true;
            }
            const row = findChild(root, "menuRow_" + MenuIds.VERSION_INFO);
            mouseClick(row);
            mouseWheel(row, row.width / 2, row.height / 2, 0, -120);
            compare(App.selected_menu, MenuIds.CONNECT);
            compare(findChild(root, "contentColumn").enabled, false);
            compare(findChild(root, "onlineHelpButton").enabled, false);
        }

        function test_lockLiesAbovePopupAndBelowMessage() {
            const root = createRoot(false);
            const layers = root.children;
            const indexOf = name => {
                for (let i = 0; i < layers.length; ++i)
                    if (layers[i].objectName === name)
                        return i;
                return -1;
            };
            verify(indexOf("popupLayer") < indexOf("lockLayer"));
            verify(indexOf("lockLayer") < indexOf("messageLayer"));
            verify(indexOf("messageLayer") < indexOf("startPageLayer"));

            // The error message of a refused write shows over the lock, and its OK still works.
            App.lock = true;
            App.popup.show_popup = true;
            Bench.showProbeMessage("Common_LensError");
            tryCompare(App.message, "show_message", true);
            compare(findChild(root, "popupLayer").enabled, false);
            clickItem(findChild(root, "messageLayer").item, "okButton");
            verify(Bench.probeActionRan());
            compare(App.message.show_message, false);
        }

        function test_withoutMenuTheMainAreaSpansTheBand() {
            const root = createRoot(false);
            App.show_menu = false;
            const band = findChild(root, "middleBand");
            const mainArea = findChild(root, "mainArea");
            tryCompare(mainArea, "width", band.width);
        }

        function test_wideWindowCentresTheBand() {
            top.width = 1600;
            const root = createRoot(false);
            const band = findChild(root, "middleBand");
            compare(band.width, 1200);
            compare(band.mapToItem(root, 0, 0).x, 200);
        }

        function test_removalAsksDisconnectsAndReturnsToConnect() {
            const root = createRoot(false);
            connectLens();
            compare(findChild(root, "productName").text, "Varnelo 50mm F1.4");
            compare(findChild(root, "modelName").text, "Model VL50");
            Bench.clearReceivedFrames();
            clickItem(root, "lensRemovalButton");
            tryCompare(App.message, "show_message", true);
            compare(App.message.button_mode, MessageTypes.YES_NO);
            clickItem(findChild(root, "messageLayer").item, "noButton");
            compare(App.connect_state, ConnectStates.CONNECT_COMPLETE);
            verify(Bench.portOpen());
            wait(100);
            compare(Bench.receivedFrames(), []);
            clickItem(root, "lensRemovalButton");
            tryCompare(App.message, "show_message", true);
            clickItem(findChild(root, "messageLayer").item, "yesButton");
            // From Yes on nothing under the blocker reacts, until the port is closed.
            verify(LensRemoval.removing);
            verify(findChild(root, "removalBlocker").visible);
            tryCompare(LensRemoval, "removing", false, 3000);
            compare(App.connect_state, ConnectStates.NOT_CONNECT);
            compare(App.selected_menu, MenuIds.CONNECT);
            verify(!Bench.portOpen());
            const frames = Bench.receivedFrames();
            compare(frames.length, 1);
            compare(frames[0].split(" ").slice(2, 7).join(" "), "00 00 01 00 F9");
            verify(findChild(root, "lensDisconnected").visible);
        }

        function test_yesAfterTheConnectionEndedDoesNothing() {
            const root = createRoot(false);
            connectLens();
            clickItem(root, "lensRemovalButton");
            tryCompare(App.message, "show_message", true);
            App.connect_state = ConnectStates.NOT_CONNECT;
            Bench.clearReceivedFrames();
            clickItem(findChild(root, "messageLayer").item, "yesButton");
            verify(!LensRemoval.removing);
            wait(200);
            compare(Bench.receivedFrames(), []);
        }

        function test_namesFromTheLensAreShownAsPlainText() {
            Bench.setLens({
                    "productName": "<b>Lens</b> &amp; <img src=x>",
                    "modelName": "<i>M</i>"
                });
            const root = createRoot(false);
            connectLens();
            const product = findChild(root, "productName");
            compare(product.text, "<b>Lens</b> &amp; <img src=x>");
            compare(product.textFormat, Text.PlainText);
            compare(findChild(root, "modelName").text, "Model <i>M</i>");
            compare(findChild(root, "modelName").textFormat, Text.PlainText);
        }
    }
}
