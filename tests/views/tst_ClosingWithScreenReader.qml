import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    // What a screen reader is told as a list, a popup, a help panel, a message or a page closes:
    // nothing may show while it is being destroyed, nor be told of once it has left the window,
    // or the reader asks a half-destroyed control what it is and the program crashes. Each path is opened as the user opens it, the window
    // watched, and then closed.
    EditorTestCase {
        id: testCase

        readonly property var firmwareImages: [{
                "device": 1,
                "area": 0,
                "size": 2048
            }, {
                "device": 0,
                "area": 0,
                "size": 1024
            }]

        name: "ClosingWithScreenReader"
        container: top

        // The second page of the first custom-switch position, which holds AF limit by click.
        function openAFLimitPage() {
            return openSecondPage(1, 7, holding(1, 4));
        }

        function nearPicker(root) {
            return find(find(popup(root), "afLimitRangeRow"), "nearPicker");
        }

        // Opens the near end's list by the keys and moves its highlight, as a reader's user does.
        function openNearList(root) {
            const picker = nearPicker(root);
            picker.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryCompare(picker.popup, "opened", true);
            keyClick(Qt.Key_Down);
            return picker;
        }

        function closeNearList(root) {
            const picker = openNearList(root);
            keyClick(Qt.Key_Escape);
            tryCompare(picker.popup, "visible", false);
        }

        function answerRemoval(root) {
            tryCompare(App.message, "message", qsTrId("Common_LensRemovalMessage"), 5000);
            clickItem(find(messagePanel(root), "messageBand"), "okButton");
            tryCompare(App, "selected_menu", MenuIds.CONNECT);
        }

        function test_nothingShowsWhileItIsDestroyed_data() {
            return [{
                    "tag": "the AF-limit list, then page 2 closed by Escape",
                    "open": () => {
                        const root = openAFLimitPage();
                        closeNearList(root);
                        return root;
                    },
                    "close": root => {
                        keyClick(Qt.Key_Escape);
                        tryCompare(App.popup, "page_index", 0);
                    }
                }, {
                    "tag": "the AF-limit list, then the editor closed by Return",
                    "open": () => {
                        const root = openAFLimitPage();
                        closeNearList(root);
                        return root;
                    },
                    "close": root => {
                        clickItem(popup(root), "popupReturnButton");
                        tryCompare(App.popup, "show_popup", false);
                    }
                }, {
                    "tag": "the AF-limit list left open as the lens is pulled",
                    "open": () => {
                        const root = openAFLimitPage();
                        openNearList(root);
                        return root;
                    },
                    "close": root => {
                        Bench.lensDisappear();
                        answerRemoval(root);
                    }
                }, {
                    "tag": "the AF-limit list, then the editor's page 1 by Back, then the editor by Back",
                    "open": () => {
                        const root = openAFLimitPage();
                        closeNearList(root);
                        return root;
                    },
                    "close": root => {
                        clickItem(popup(root), "backButton");
                        tryCompare(App.popup, "page_index", 0);
                        clickItem(popup(root), "backButton");
                        tryCompare(App.popup, "show_popup", false);
                    }
                }, {
                    "tag": "a function's help panel on the editor's page 1, then the editor",
                    "open": () => {
                        const root = openEditor(1, holding(1, 4));
                        clickItem(find(popup(root), "functionRow_7"), "helpIcon");
                        tryCompare(App.message, "show_message", true);
                        closeTooltip(root);
                        return root;
                    },
                    "close": root => {
                        clickItem(popup(root), "backButton");
                        tryCompare(App.popup, "show_popup", false);
                    }
                }, {
                    "tag": "the focus-time view, then page 2 closed by Back",
                    "open": () => openSecondPage(2, 22, holding(2, 22)),
                    "close": root => {
                        clickItem(popup(root), "backButton");
                        tryCompare(App.popup, "page_index", 0);
                    }
                }, {
                    "tag": "the ring direction popup and its help panel, closed by Return",
                    "open": () => {
                        const root = startWith({}, {}, MenuIds.RING_SETTING);
                        clickItem(find(page(root), "directionRow"), "changeButton");
                        clickItem(popup(root), "helpIcon");
                        tryCompare(App.message, "show_message", true);
                        closeTooltip(root);
                        return root;
                    },
                    "close": root => {
                        clickItem(popup(root), "popupReturnButton");
                        tryCompare(App.popup, "show_popup", false);
                    }
                }, {
                    "tag": "the ring response popup with the angles, closed by Back",
                    "open": () => {
                        const root = startWith({}, {}, MenuIds.RING_SETTING);
                        clickItem(find(page(root), "responseRow"), "changeButton");
                        return root;
                    },
                    "close": root => {
                        clickItem(popup(root), "backButton");
                        tryCompare(App.popup, "show_popup", false);
                    }
                }, {
                    "tag": "the licence, left for the home page",
                    "open": () => {
                        const root = startWith({}, {}, MenuIds.VERSION_INFO);
                        clickItem(page(root), "licenseButton");
                        return root;
                    },
                    "close": root => {
                        App.selected_menu = MenuIds.HOME;
                        waitForRendering(page(root));
                    }
                }, {
                    "tag": "the personal information, left for the home page",
                    "open": () => {
                        const root = startWith({}, {}, MenuIds.VERSION_INFO);
                        clickItem(page(root), "personalInfoButton");
                        return root;
                    },
                    "close": root => {
                        App.selected_menu = MenuIds.HOME;
                        waitForRendering(page(root));
                    }
                }, {
                    "tag": "a firmware update to its end, then the lens let go",
                    "open": () => {
                        Bench.offerFirmware("02.00", testCase.firmwareImages);
                        const root = startWith({}, {}, MenuIds.FIRMWARE_INFO);
                        tryCompare(App.basic_info, "newVersion", "02.00", 5000);
                        clickItem(page(root), "updateButton");
                        tryCompare(App.message, "show_message", true);
                        clickItem(find(messagePanel(root), "messageBand"), "yesButton");
                        tryCompare(App, "download_state", UpdateStates.Complete, 20000);
                        return root;
                    },
                    "close": root => {
                        clickItem(page(root), "finishButton");
                        tryCompare(App, "selected_menu", MenuIds.CONNECT);
                    }
                }, {
                    "tag": "Remove lens, its question and the connection page",
                    "open": () => startWith({}, {}, MenuIds.HOME),
                    "close": root => {
                        clickItem(root, "lensRemovalButton");
                        tryCompare(App.message, "show_message", true);
                        clickItem(find(messagePanel(root), "messageBand"), "yesButton");
                        tryCompare(App, "selected_menu", MenuIds.CONNECT, 3000);
                    }
                }];
        }

        function test_nothingShowsWhileItIsDestroyed(data) {
            const root = data.open();
            Bench.watchItemsLeaving(root);
            Bench.screenReaderEvents();
            data.close(root);
            // What was closed is destroyed from the event loop.
            tryVerify(() => Bench.itemsDestroyedSinceWatching() > 0, 3000, "what was closed is destroyed");
            wait(50);
            compare(Bench.itemsShownWhileLeaving(), []);
            // Nor is a screen reader told of anything that has left the window.
            compare(Bench.screenReaderEvents().filter(event => !event.inWindow), []);
        }
    }
}
