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

        function namesOf(nodes) {
            return nodes.map(node => node.name);
        }

        function isInside(item, ancestor) {
            for (let it = item; it; it = it.parent)
                if (it === ancestor)
                    return true;
            return false;
        }

        // Puts up what covers the window in `data.overlay` ("start page", "message", "popup",
        // "message over popup"); returns the root and the item of the overlay on top.
        function putUp(overlay) {
            const root = createRoot(overlay === "start page");
            if (overlay === "start page")
                return {
                    "root": root,
                    "overlay": findChild(root, "startPageLayer").item
                };
            connectLens();
            if (overlay.indexOf("popup") >= 0) {
                App.popup.showPopup(PopupIds.RingDirection, -1);
                tryVerify(() => findChild(root, "popupLayer").item !== null);
            }
            if (overlay.indexOf("message") >= 0) {
                Bench.showProbeMessage("Common_AppEndError");
                tryVerify(() => findChild(root, "messageLayer").item !== null);
                return {
                    "root": root,
                    "overlay": findChild(root, "messageLayer").item
                };
            }
            return {
                "root": root,
                "overlay": findChild(root, "popupLayer").item
            };
        }

        function test_aScreenReaderFindsOnlyTheOverlayOnTop_data() {
            return [{
                    "tag": "start page",
                    "text": "StartPage_DontShowNext"
                }, {
                    "tag": "message",
                    "text": "Common_AppEndError"
                }, {
                    "tag": "popup",
                    "text": "RingSetting_RingDirection"
                }, {
                    "tag": "message over popup",
                    "text": "Common_AppEndError"
                }];
        }

        function test_aScreenReaderFindsOnlyTheOverlayOnTop(data) {
            const up = putUp(data.tag);
            waitForRendering(up.overlay);
            const onTop = namesOf(Bench.accessibleNodes(up.overlay));
            verify(onTop.indexOf(qsTrId(data.text)) >= 0, qsTrId(data.text) + " in " + onTop);
            compare(namesOf(Bench.accessibleNodes(up.root)), onTop);
        }

        // Tab goes round the overlay's own controls; Escape presses its No, its only button or
        // its Back, and nothing beneath it.
        function test_tabStaysInTheOverlayAndEscapeCancels_data() {
            return [{
                    "tag": "message"
                }, {
                    "tag": "question"
                }, {
                    "tag": "popup"
                }, {
                    "tag": "message over popup"
                }];
        }

        function test_tabStaysInTheOverlayAndEscapeCancels(data) {
            let overlay;
            if (data.tag === "question") {
                const root = createRoot(false);
                connectLens();
                clickItem(root, "lensRemovalButton");
                tryVerify(() => findChild(root, "messageLayer").item !== null);
                overlay = findChild(root, "messageLayer").item;
            } else {
                overlay = putUp(data.tag).overlay;
            }
            const reached = [];
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab);
                const focused = top.Window.activeFocusItem;
                verify(isInside(focused, overlay), "Tab " + (i + 1) + " stays in the overlay");
                reached.push(focused.text);
            }
            verify(reached.every(text => text !== undefined));
            keyClick(Qt.Key_Escape);
            if (data.tag === "popup") {
                tryCompare(App.popup, "show_popup", false);
                return;
            }
            tryCompare(App.message, "show_message", false);
            if (data.tag === "question") {
                verify(!LensRemoval.removing);
                compare(App.connect_state, ConnectStates.CONNECT_COMPLETE);
            } else {
                verify(Bench.probeActionRan());
            }
            compare(App.popup.show_popup, data.tag === "message over popup");
        }

        // Every text a page shows reaches a screen reader: as a text of its own, as the name of
        // the control that shows it, or as part of the one text of its row, message or title.
        function test_everyTextShownIsInTheTree_data() {
            return [{
                    "tag": "connection",
                    "menu": MenuIds.CONNECT
                }, {
                    "tag": "home",
                    "menu": MenuIds.HOME
                }, {
                    "tag": "custom switch",
                    "menu": MenuIds.CSW_CBT_SETTING
                }, {
                    "tag": "focus ring",
                    "menu": MenuIds.RING_SETTING
                }, {
                    "tag": "adjustment",
                    "menu": MenuIds.ADJUSTMENT
                }, {
                    "tag": "firmware",
                    "menu": MenuIds.FIRMWARE_INFO
                }, {
                    "tag": "version",
                    "menu": MenuIds.VERSION_INFO
                }, {
                    "tag": "function descriptions",
                    "menu": MenuIds.FUNCTION_DESCRIPTION
                }, {
                    "tag": "function tooltip",
                    "menu": MenuIds.FUNCTION_DESCRIPTION,
                    "tooltip": true
                }];
        }

        // The texts shown under `item`, as the Text items that show them.
        function shownTexts(item, found) {
            if (!item.visible || item.opacity === 0)
                return found;
            if (item instanceof Text && item.text !== "")
                found.push(item);
            for (let i = 0; i < item.children.length; ++i)
                shownTexts(item.children[i], found);
            return found;
        }

        // The name of the nearest item around `item` that a screen reader reads.
        function enclosingName(item) {
            for (let around = item.parent; around; around = around.parent) {
                const node = Bench.accessibleNode(around);
                if (node.name !== undefined)
                    return node.name;
            }
            return "";
        }

        function test_everyTextShownIsInTheTree(data) {
            Bench.setLens({
                    "settingSupport": 0x1F,
                    "customSwitchStateCount": 3
                });
            Bench.setFooter("Footer line");
            const root = createRoot(false);
            if (data.menu !== MenuIds.CONNECT)
                connectLens();
            App.selected_menu = data.menu;
            if (data.tooltip) {
                Bench.showFunctionTooltip(0);
                tryCompare(App.message, "show_message", true);
            }
            waitForRendering(root);
            const names = namesOf(Bench.accessibleNodes(root));
            const shown = shownTexts(data.tooltip ? findChild(root, "messageLayer").item : root, []);
            verify(shown.length > 3);
            for (const item of shown) {
                const text = item.text;
                // A text that is part of the name of what holds it (a home row's parts) is read
                // there.
                const reached = names.some(name => name === text || name.startsWith(text + ": ")) || ((item as LabelText)?.partOfName && enclosingName(item).includes(text));
                verify(reached, "\"" + text + "\" is in the tree");
            }
            // The texts are no places for the focus: Tab never stops on them.
            for (const node of Bench.accessibleNodes(root))
                if (node.role === Accessible.StaticText || node.role === Accessible.Paragraph)
                    verify(!node.focusable, "\"" + node.name + "\" is not focusable");
        }

        function focused() {
            return top.Window.activeFocusItem;
        }

        // Waits until the keyboard focus is on `item`, which the user sees.
        function verifyFocusOn(item, what) {
            verify(item, what);
            tryVerify(() => focused() === item, 3000, what + " has the focus, not " + (focused() ? focused().objectName || focused().text : "nothing"));
            verify(item.visible && item.width > 0 && item.height > 0, what + " shows");
        }

        function within(root, names) {
            let item = root;
            for (const name of names) {
                item = findChild(item, name);
                verify(item, names.join("/"));
            }
            return item;
        }

        // From the launch to a setting page by the keys alone: each new page starts with the focus
        // on its first control.
        function test_eachNewPageTakesTheFocus() {
            const root = createRoot(true);
            verifyFocusOn(findChild(root, "startButton"), "Start");
            keyClick(Qt.Key_Return);
            verifyFocusOn(within(root, ["panelWithoutCamera", "connectButton"]), "the first Connect");
            keyClick(Qt.Key_Return);
            tryCompare(App, "selected_menu", MenuIds.HOME, 5000);
            verifyFocusOn(within(root, ["homeImage", "switchMarker"]), "the lens picture's first callout");
            tabTo(within(root, ["homeImage", "ringArea"]));
            keyClick(Qt.Key_Return);
            compare(App.selected_menu, MenuIds.RING_SETTING);
            verifyFocusOn(within(root, ["mainArea", "directionRow", "changeButton"]), "the first Change");
            tabTo(findChild(root, "menuRow_" + MenuIds.VERSION_INFO));
            keyClick(Qt.Key_Space);
            verifyFocusOn(within(root, ["mainArea", "downloadButton"]), "the version page's first button");
        }

        // Whichever Connect is pressed, the page shown after the connection has the focus on its
        // first control.
        function test_everyWayOfConnectingFocusesThePageShown_data() {
            return [{
                    "tag": "without a camera body",
                    "panel": "panelWithoutCamera",
                    "menu": MenuIds.HOME,
                    "first": ["homeImage", "switchMarker"]
                }, {
                    "tag": "through a camera body",
                    "panel": "panelWithCamera",
                    "status": 2,
                    "menu": MenuIds.HOME,
                    "first": ["homeImage", "switchMarker"]
                }, {
                    "tag": "to update the firmware",
                    "panel": "panelFirmwareUpdate",
                    "menu": MenuIds.FIRMWARE_INFO,
                    "first": ["mainArea", "releaseNotesButton"]
                }, {
                    "tag": "to update the firmware, the server answering after the page shows",
                    "panel": "panelFirmwareUpdate",
                    "lateAnswer": true,
                    "menu": MenuIds.FIRMWARE_INFO,
                    "first": ["mainArea", "releaseNotesButton"]
                }];
        }

        function test_everyWayOfConnectingFocusesThePageShown(data) {
            Bench.offerFirmware("02.00", [{
                        "device": 0,
                        "area": 0,
                        "size": 1024
                    }]);
            if (data.status)
                Bench.setConnectStatus(data.status);
            if (data.lateAnswer)
                Bench.delayLensInformation(1000);
            const root = createRoot(false);
            tabTo(within(root, [data.panel, "connectButton"]));
            keyClick(Qt.Key_Return);
            tryCompare(App, "selected_menu", data.menu, 5000);
            verifyFocusOn(within(root, data.first), "the page's first control");
        }

        // The focus frame follows the last input: it shows at launch and after a key, also where
        // the window then puts the focus; a click leaves none on what it pressed or on the page it
        // opened, until the next key.
        function frameShows(control) {
            const frame = findChild(control, "focusFrame");
            verify(frame, "the frame of " + control.objectName);
            return frame.visible;
        }

        function test_theFrameFollowsTheLastInput() {
            const root = createRoot(true);
            const start = findChild(root, "startButton");
            verifyFocusOn(start, "Start");
            verify(frameShows(start), "framed at launch");
            clickItem(root, "startButton");
            const connect = within(root, ["panelWithoutCamera", "connectButton"]);
            verifyFocusOn(connect, "the first Connect");
            verify(!frameShows(connect), "no frame on the page a click opened");
            const about = findChild(root, "menuRow_" + MenuIds.VERSION_INFO);
            clickItem(root, "menuRow_" + MenuIds.VERSION_INFO);
            const download = within(root, ["mainArea", "downloadButton"]);
            verifyFocusOn(download, "the version page's first button");
            verify(!frameShows(download), "no frame after a click");
            keyClick(Qt.Key_Tab);
            const licence = within(root, ["mainArea", "licenseButton"]);
            verifyFocusOn(licence, "the next button");
            verify(frameShows(licence), "framed after a key");
            clickItem(root, "licenseButton");
            verify(!frameShows(licence), "no frame on the clicked button");
            keyClick(Qt.Key_Return);
            const scroll = within(root, ["licensePage", "licenseScroll"]);
            verifyFocusOn(scroll, "the licence");
            verify(frameShows(scroll), "framed where a key put the focus");
            mouseClick(about);
            verifyFocusOn(about, "the clicked row");
            verify(!frameShows(about), "no frame after a click");
        }

        // An overlay opens with the focus on its default answer or first control, and gives it
        // back to the control it was opened from when it closes.
        function test_anOverlayTakesTheFocusAndGivesItBack_data() {
            return [{
                    "tag": "popup, Escape",
                    "menu": MenuIds.RING_SETTING,
                    "opener": ["directionRow", "changeButton"],
                    "first": "directionDefault",
                    "close": [Qt.Key_Escape]
                }, {
                    "tag": "popup, its Return button",
                    "menu": MenuIds.RING_SETTING,
                    "opener": ["directionRow", "changeButton"],
                    "first": "directionDefault",
                    "close": ["popupReturnButton", Qt.Key_Return]
                }, {
                    "tag": "popup opened by a click, Back",
                    "menu": MenuIds.ADJUSTMENT,
                    "opener": ["pintoRow", "changeButton"],
                    "click": true,
                    "first": "pintoSlider",
                    "close": ["backButton", Qt.Key_Space]
                }, {
                    "tag": "question, Escape",
                    "menu": MenuIds.HOME,
                    "opener": ["returnToDefaultButton"],
                    "first": "yesButton",
                    "close": [Qt.Key_Escape]
                }, {
                    "tag": "question, Return",
                    "menu": MenuIds.HOME,
                    "opener": ["returnToDefaultButton"],
                    "first": "yesButton",
                    "close": [Qt.Key_Return],
                    "answer": "Home_SettingReturnEnd"
                }];
        }

        function test_anOverlayTakesTheFocusAndGivesItBack(data) {
            Bench.setSetting("visibleAFCustomize", true);
            const root = createRoot(false);
            connectLens();
            App.selected_menu = data.menu;
            const opener = within(root, ["mainArea"].concat(data.opener));
            Bench.clearReceivedFrames();
            if (data.click) {
                clickItem(findChild(root, data.opener[0]), data.opener[1]);
            } else {
                tabTo(opener);
                keyClick(Qt.Key_Return);
            }
            const overlay = data.first === "yesButton" ? findChild(root, "messageLayer") : findChild(root, "popupLayer");
            tryVerify(() => overlay.item !== null);
            verifyFocusOn(findChild(overlay.item, data.first), data.first);
            for (const step of data.close) {
                if (typeof step === "string")
                    tabTo(findChild(overlay.item, step));
                else
                    keyClick(step);
            }
            // Yes resets the lens and tells so, in a message that takes the focus in its turn.
            if (data.answer) {
                tryVerify(() => App.message.show_message && App.message.message === qsTrId(data.answer), 5000, "the answer");
                verify(Bench.receivedWrites().length > 0, "Yes reset the lens");
                verifyFocusOn(within(overlay, ["messageBand", "okButton"]), "the answer's OK");
                keyClick(Qt.Key_Return);
            } else {
                compare(Bench.receivedWrites(), []);
            }
            tryCompare(overlay, "item", null, 3000);
            verifyFocusOn(opener, "the control the overlay was opened from");
            Bench.setSetting("visibleAFCustomize", false);
        }

        // A help panel opened from a popup gives the focus back to its icon, the popup's own
        // focus comes back to its opener after that.
        function test_aHelpPanelGivesTheFocusBackToItsIcon() {
            const root = createRoot(false);
            connectLens();
            App.selected_menu = MenuIds.RING_SETTING;
            const change = within(root, ["mainArea", "responseRow", "changeButton"]);
            tabTo(change);
            keyClick(Qt.Key_Space);
            tryVerify(() => findChild(root, "popupLayer").item !== null);
            const help = within(root, ["popupLayer", "helpIcon"]);
            tabTo(help);
            keyClick(Qt.Key_Return);
            tryCompare(App.message, "show_message", true);
            verifyFocusOn(within(root, ["messageLayer", "tooltipBox", "okButton"]), "the help panel's OK");
            keyClick(Qt.Key_Return);
            tryCompare(App.message, "show_message", false);
            verifyFocusOn(help, "the help icon");
            keyClick(Qt.Key_Escape);
            tryCompare(App.popup, "show_popup", false);
            verifyFocusOn(change, "Change");
        }

        // Messages answered while a write holds the lock, one after the other, give the focus back
        // to the control the first was opened from once the lock is let go.
        function test_messagesOverTheLockGiveTheFocusBackAfterIt() {
            const root = createRoot(false);
            connectLens();
            App.selected_menu = MenuIds.HOME;
            const reset = within(root, ["mainArea", "returnToDefaultButton"]);
            tabTo(reset);
            App.lock = true;
            for (const key of ["Common_LensError", "Common_AppEndError"]) {
                Bench.showProbeMessage(key);
                tryCompare(App.message, "show_message", true);
                verifyFocusOn(within(root, ["messageLayer", "messageBand", "okButton"]), "OK of " + key);
                keyClick(Qt.Key_Return);
                tryCompare(App.message, "show_message", false);
                verify(Bench.probeActionRan());
            }
            App.lock = false;
            verifyFocusOn(reset, "the control the first message was opened from");
        }

        // The Connect pressed is hidden while the lens connects; the message that the connection
        // failed gives the focus back to it.
        function test_aFailedConnectionGivesTheFocusBackToConnect() {
            const root = createRoot(false);
            const connect = within(root, ["panelWithCamera", "connectButton"]);
            tabTo(connect);
            Bench.addFault("silent");
            keyClick(Qt.Key_Return);
            tryCompare(App.message, "show_message", true, 10000);
            verifyFocusOn(within(root, ["messageLayer", "messageBand", "okButton"]), "OK");
            keyClick(Qt.Key_Return);
            tryCompare(App.message, "show_message", false);
            verifyFocusOn(connect, "the Connect pressed");
        }

        // Where the opener is gone when the overlay closes, the focus goes to the first control of
        // what lies on top: Yes to a lens removal leaves the connection page.
        function test_aGoneOpenerHandsTheFocusToThePage() {
            const root = createRoot(false);
            connectLens();
            tabTo(findChild(root, "lensRemovalButton"));
            keyClick(Qt.Key_Space);
            tryCompare(App.message, "show_message", true);
            verifyFocusOn(within(root, ["messageLayer", "yesButton"]), "Yes");
            keyClick(Qt.Key_Return);
            tryCompare(App, "connect_state", ConnectStates.NOT_CONNECT, 3000);
            verifyFocusOn(within(root, ["panelWithoutCamera", "connectButton"]), "the first Connect");
        }

        // A firmware update by the keys: while it runs no control shows and the focus rests on none
        // (not on the hidden Update), and the button of its end view takes it when it appears.
        function test_theEndOfAnUpdateTakesTheFocus() {
            Bench.offerFirmware("02.00", [{
                        "device": 0,
                        "area": 0,
                        "size": 2048
                    }]);
            const root = createRoot(false);
            connectLens();
            tryCompare(App.basic_info, "newVersion", "02.00", 5000);
            App.selected_menu = MenuIds.FIRMWARE_INFO;
            const update = within(root, ["mainArea", "updateButton"]);
            tabTo(update);
            keyClick(Qt.Key_Return);
            tryCompare(App.message, "show_message", true, 5000);
            verifyFocusOn(within(root, ["messageLayer", "yesButton"]), "Yes");
            keyClick(Qt.Key_Return);
            tryCompare(App, "show_menu", false);
            tryVerify(() => focused() && focused().objectName === "noControl", 3000, "the focus rests on no control");
            tryCompare(App, "download_state", UpdateStates.Complete, 20000);
            verifyFocusOn(within(root, ["mainArea", "finishButton"]), "the end view's button");
            keyClick(Qt.Key_Return);
            tryCompare(App, "connect_state", ConnectStates.NOT_CONNECT, 3000);
            verifyFocusOn(within(root, ["panelWithoutCamera", "connectButton"]), "the first Connect");
        }

        // A control hidden while it has the focus hands it on to the first control of the page
        // now shown; Back gives it to the button that opened the sub-page, and Tab goes on from
        // there, as Shift+Tab does.
        function test_theFocusNeverRestsOnAHiddenControl_data() {
            return [{
                    "tag": "licence",
                    "button": "licenseButton",
                    "page": "licensePage",
                    "first": "licenseScroll",
                    "before": "downloadButton"
                }, {
                    "tag": "personal information",
                    "button": "personalInfoButton",
                    "page": "personalInfoPage",
                    "first": "personalInfoScroll",
                    "before": "licenseButton"
                }];
        }

        function test_theFocusNeverRestsOnAHiddenControl(data) {
            const root = createRoot(false);
            App.selected_menu = MenuIds.VERSION_INFO;
            const button = within(root, ["mainArea", data.button]);
            tabTo(button);
            keyClick(Qt.Key_Return);
            verifyFocusOn(within(root, [data.page, data.first]), "the text");
            tabTo(within(root, [data.page, "backButton"]));
            keyClick(Qt.Key_Return);
            verifyFocusOn(button, "the button that opened the page");
            keyClick(Qt.Key_Tab, Qt.ShiftModifier);
            compare(focused().objectName, data.before);
        }

        // Each page is a pane named by its title, the home page by the lens, around the control
        // the focus starts on: a screen reader says where the user is as the focus moves in.
        function test_eachPageIsAPaneNamedByItsTitle_data() {
            return [{
                    "tag": "connection",
                    "menu": MenuIds.CONNECT,
                    "title": "Menu_Connect"
                }, {
                    "tag": "home",
                    "menu": MenuIds.HOME,
                    "lens": true
                }, {
                    "tag": "custom switch",
                    "menu": MenuIds.CSW_CBT_SETTING,
                    "title": "Menu_SwitchSetting"
                }, {
                    "tag": "custom button",
                    "menu": MenuIds.CBT_SETTING,
                    "support": 0x01,
                    "title": "Menu_ButtonSetting"
                }, {
                    "tag": "focus ring",
                    "menu": MenuIds.RING_SETTING,
                    "title": "Menu_RingFocusSetting"
                }, {
                    "tag": "adjustment",
                    "menu": MenuIds.ADJUSTMENT,
                    "title": "Menu_Adjustment"
                }, {
                    "tag": "firmware",
                    "menu": MenuIds.FIRMWARE_INFO,
                    "newer": true,
                    "title": "Menu_FirmwareInfo"
                }, {
                    "tag": "version",
                    "menu": MenuIds.VERSION_INFO,
                    "title": "Menu_VersionInfo"
                }, {
                    "tag": "function descriptions",
                    "menu": MenuIds.FUNCTION_DESCRIPTION,
                    "title": "Menu_FunctionDescription"
                }];
        }

        function test_eachPageIsAPaneNamedByItsTitle(data) {
            Bench.setSetting("visibleAFCustomize", true);
            Bench.setLens({
                    "productName": "Varnelo 35mm F2",
                    "settingSupport": data.support ?? 0x7F,
                    "customSwitchStateCount": 3
                });
            if (data.newer)
                Bench.offerFirmware("02.00", []);
            const root = createRoot(false);
            if (data.menu !== MenuIds.CONNECT)
                connectLens();
            if (data.newer)
                tryCompare(App.basic_info, "newVersion", "02.00", 5000);
            App.selected_menu = data.menu;
            const page = findChild(root, "pageLoader").item;
            verify(page);
            tryVerify(() => isInside(focused(), page), 3000, "the focus is on the page");
            const title = data.lens ? qsTrId("Accessible_LensPage").arg(qsTrId("Menu_Home")).arg("Varnelo 35mm F2") : qsTrId(data.title);
            const panes = Bench.accessibleNodes(root).filter(node => node.role === Accessible.Pane);
            compare(panes.map(node => node.name), [title]);
            compare(Bench.accessibleNode(page).name, title);
            verify(Bench.accessibleNodes(page).some(node => node.focused), "the focused control lies in the pane");
        }

        // A home row and the header are one text each, as they read: no text of a colon alone,
        // and no name of a lens split from its model.
        function test_homeRowsAndTheHeaderAreOneTextEach() {
            Bench.setLens({
                    "productName": "Varnelo 35mm F2",
                    "modelName": "V35",
                    "settingSupport": 0x1F,
                    "customSwitchStateCount": 2
                });
            const root = createRoot(false);
            connectLens();
            App.selected_menu = MenuIds.HOME;
            waitForRendering(root);
            const texts = Bench.accessibleNodes(root).filter(node => node.role === Accessible.Paragraph).map(node => node.name);
            for (const position of [1, 2]) {
                const row = findChild(root, "switchRow_" + position);
                const expected = qsTrId("Accessible_SettingRow").arg(qsTrId("Common_Custom" + position)).arg(findChild(row, "functionText").text);
                compare(Bench.accessibleNode(row).name, expected);
                compare(Bench.accessibleNodes(row), [], "nothing of the row is read apart");
                verify(texts.includes(expected), expected);
            }
            const direction = findChild(root, "directionRow");
            compare(Bench.accessibleNode(direction).name, qsTrId("Accessible_SettingRow").arg(qsTrId("Home_RingDirectionSetting")).arg(findChild(direction, "value").text));
            compare(Bench.accessibleNodes(direction), []);
            verify(!texts.includes(":"), "no colon alone");
            verify(texts.includes("Varnelo 35mm F2 Model V35"), "the lens in one text: " + texts);
            verify(!texts.includes("Varnelo 35mm F2") && !texts.includes("Model V35"));
        }

        // No text in the tree is empty; a safe-mode lens, whose names are not read, is named by
        // what the header shows of it.
        function test_noTextInTheTreeIsEmpty() {
            // Safe mode leaves the names of the lens read before: none.
            Bench.setLens({
                    "productName": "",
                    "modelName": ""
                });
            connectLens();
            App.connect_state = ConnectStates.NOT_CONNECT;
            Bench.setLens({});
            Bench.setConnectStatus(3);
            Bench.offerFirmware("02.00", [{
                        "device": 0,
                        "area": 0,
                        "size": 2048
                    }]);
            const root = createRoot(false);
            App.connectLens(true);
            tryCompare(App.message, "show_message", true, 5000);
            App.message.answerOk();
            tryCompare(App, "download_state", UpdateStates.Complete, 20000);
            waitForRendering(root);
            const texts = Bench.accessibleNodes(root).filter(node => node.role === Accessible.Paragraph || node.role === Accessible.StaticText);
            compare(texts.filter(node => node.name.trim() === "").length, 0, "no empty text");
            verify(texts.some(node => node.name === "Model"), "the header reads what it shows: " + texts.map(node => node.name));
        }

        // The lens picture is one Tab stop, and one control for a screen reader, per part: its
        // mark, named by the part; the part's label reacts to the pointer alone.
        function test_eachPartOfThePictureIsOneStop() {
            const root = createRoot(false);
            connectLens();
            App.selected_menu = MenuIds.HOME;
            const picture = findChild(root, "homeImage");
            const marks = ["switchMarker", "buttonMarker", "ringArea"].map(name => findChild(picture, name));
            verifyFocusOn(marks[0], "the switch's mark");
            const reached = [];
            for (let i = 0; i < 3; ++i) {
                keyClick(Qt.Key_Tab);
                reached.push(focused());
            }
            compare(reached.slice(0, 2), marks.slice(1));
            verify(!isInside(reached[2], picture), "the picture's last stop is the ring's mark");
            const named = ["Home_LabelCustomSwitch", "Home_LabelFocusSetButton", "Home_LabelFocusRing"].map(key => qsTrId("Accessible_ButtonFor").arg(qsTrId(key)).arg(qsTrId("Accessible_LensPicture")));
            compare(Bench.accessibleNodes(picture).map(node => node.name), named);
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
