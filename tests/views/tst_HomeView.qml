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
        id: homeComponent

        HomeView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "HomeView"
        when: windowShown

        // What the lens is read with again after a change: its basic information, then both
        // blocks of its settings image.
        readonly property var rereadCommands: ["F4 00 00 00 00 00", "F4 00 01 00 00 00", "F4 00 01 01 00 00"]

        function init() {
            Bench.reset();
            Bench.clearSettings();
        }

        function connectLens(fields) {
            Bench.setLens(fields);
            App.connectLens(true);
            tryCompare(App, "connect_state", ConnectStates.CONNECT_COMPLETE, 5000);
            Bench.clearReceivedFrames();
        }

        function createHome(fields) {
            connectLens(fields);
            const home = createTemporaryObject(homeComponent, top);
            verify(home);
            verify(waitForItemPolished(home));
            return home;
        }

        function shown(home, name) {
            const item = findChild(home, name);
            verify(item, name);
            return item.visible;
        }

        function clickItem(item) {
            verify(item.visible);
            for (let ancestor = item.parent; ancestor; ancestor = ancestor.parent)
                if (isPolishScheduled(ancestor))
                    verify(waitForItemPolished(ancestor));
            mouseClick(item);
        }

        function messageText() {
            return App.message.show_message ? App.message.message : "";
        }

        function waitForMessage(text) {
            tryCompare(App.message, "show_message", true, 3000);
            compare(App.message.message, text);
        }

        function answerOk(text) {
            waitForMessage(text);
            App.message.answerOk();
        }

        // Waits until the lens has received exactly `expected`: a chain of reads ends with its last
        // frame, and nothing may be counted while one is still sending.
        function waitForCommands(expected) {
            tryVerify(() => JSON.stringify(Bench.receivedCommands()) === JSON.stringify(expected), 3000, "commands " + expected.join(", "));
        }

        // Which tiles and rows the lens's support bits and counts call for.
        function test_tilesFollowTheLens_data() {
            return [{
                    "tag": "switch and button: the switch tile, no button tile",
                    "lens": {
                        "settingSupport": 0x03
                    },
                    "tiles": ["switchTile"],
                    "switchRows": 3
                }, {
                    "tag": "two switch positions",
                    "lens": {
                        "settingSupport": 0x02,
                        "customSwitchStateCount": 2
                    },
                    "tiles": ["switchTile"],
                    "switchRows": 2
                }, {
                    "tag": "button only",
                    "lens": {
                        "settingSupport": 0x01,
                        "customSwitchStateCount": 0
                    },
                    "tiles": ["buttonTile"],
                    "switchRows": 0
                }, {
                    "tag": "the ring item no screen edits: a ring tile without rows",
                    "lens": {
                        "settingSupport": 0x04
                    },
                    "tiles": ["ringTile"],
                    "ringRows": []
                }, {
                    "tag": "direction and response, response non-linear",
                    "lens": {
                        "settingSupport": 0x38
                    },
                    "tiles": ["ringTile"],
                    "ringRows": ["directionRow", "responseRow"]
                }, {
                    "tag": "AF fine adjustment not visible without the stored choice",
                    "lens": {
                        "settingSupport": 0x81
                    },
                    "tiles": ["buttonTile"]
                }, {
                    "tag": "AF fine adjustment with the stored choice",
                    "lens": {
                        "settingSupport": 0x80
                    },
                    "visibleAFCustomize": true,
                    "tiles": ["adjustTile"]
                }];
        }

        function test_tilesFollowTheLens(data) {
            if (data.visibleAFCustomize)
                Bench.setSetting("visibleAFCustomize", true);
            const home = createHome(data.lens);
            const all = ["switchTile", "buttonTile", "ringTile", "adjustTile"];
            for (const tile of all)
                compare(shown(home, tile), data.tiles.indexOf(tile) >= 0, tile);
            if (data.switchRows !== undefined)
                for (let n = 1; n <= 3; ++n) {
                    const row = findChild(home, "switchRow_" + n);
                    compare(row !== null && row.visible, n <= data.switchRows, "row " + n);
                }
            if (data.ringRows !== undefined)
                for (const row of ["directionRow", "responseRow", "angleRow"])
                    compare(shown(home, row), data.ringRows.indexOf(row) >= 0, row);
            if (data.visibleAFCustomize) {
                verify(shown(home, "adjustRow"));
                compare(findChild(findChild(home, "adjustRow"), "value").text, App.pintoLabel());
            }
        }

        function test_angleRowFollowsTheRingResponse() {
            Bench.setSettings({
                    "ringResponse": 1
                });
            const home = createHome({
                    "settingSupport": 0x3F
                });
            verify(shown(home, "angleRow"));
            App.lens_setting.ring_response = 0;
            tryCompare(App, "lock", false, 3000);
            compare(Bench.receivedCommands(), ["F5 00 01 00 02 01 00"]);
            verify(!shown(home, "angleRow"));
            App.lens_setting.ring_response = 1;
            tryCompare(App, "lock", false, 3000);
            compare(Bench.receivedCommands()[1], "F5 00 01 00 02 01 01");
            verify(shown(home, "angleRow"));
            compare(findChild(findChild(home, "angleRow"), "value").text, App.ringAngleLabel());
        }

        function test_fileButtonsOnlyWhileConnectedWithTheMenu() {
            const home = createHome({});
            verify(shown(home, "fileButtons"));
            App.show_menu = false;
            verify(!shown(home, "fileButtons"));
            App.show_menu = true;
            App.connect_state = ConnectStates.NOT_CONNECT;
            verify(!shown(home, "fileButtons"));
        }

        function test_exportReadsOnceAndReportsAFailedRead() {
            const home = createHome({});
            Bench.answerFilePanels(Bench.temporaryPath("never.vdat"), "");
            Bench.addFault("silent");
            clickItem(findChild(home, "exportButton"));
            answerOk(qsTrId("Home_SettingOutputError"));
            wait(700);
            compare(Bench.receivedCommands(), ["F4 00 01 00 00 00"]);
            compare(Bench.fileHex(Bench.temporaryPath("never.vdat")), "");
        }

        // Exported, changed on the lens, imported: the lens holds the exported settings again.
        function test_settingsFileRoundTrip() {
            const home = createHome({});
            const path = Bench.temporaryPath("VL50_export.vdat");
            const original = Bench.settingsImageHex();
            Bench.answerFilePanels(path, path);
            clickItem(findChild(home, "exportButton"));
            answerOk(qsTrId("Home_SettingOutputEnd"));
            compare(Bench.receivedCommands(), ["F4 00 01 00 00 00", "F4 00 01 01 00 00"]);
            const file = Bench.fileHex(path);
            compare(file.length, 530 * 2);
            compare(file.substring(32, 32 + 1024), original);
            Bench.setSettings({
                    "buttonFunctions": [8, 9, 5, 2]
                });
            verify(Bench.settingsImageHex() !== original);
            Bench.clearReceivedFrames();
            clickItem(findChild(home, "importButton"));
            // Both writes are answered before the message comes up; its OK reads the lens again.
            waitForMessage(qsTrId("Home_SettingInputEnd"));
            const writes = Bench.receivedCommands();
            compare(writes.length, 2);
            compare(writes[0].substring(0, 17), "F5 00 01 00 00 00");
            compare(writes[1].substring(0, 17), "F5 00 01 01 00 00");
            compare(Bench.settingsImageHex(), original);
            App.message.answerOk();
            waitForCommands(writes.concat(rereadCommands));
        }

        function test_returnToDefaultsAsksThenSends() {
            const home = createHome({});
            clickItem(findChild(home, "returnToDefaultButton"));
            tryCompare(App.message, "show_message", true);
            compare(App.message.button_mode, MessageTypes.YES_NO);
            App.message.answerNo();
            compare(Bench.receivedCommands(), []);
            clickItem(findChild(home, "returnToDefaultButton"));
            tryCompare(App.message, "show_message", true);
            App.message.answerYes();
            answerOk(qsTrId("Home_SettingReturnEnd"));
            // One command for the one Yes (none for the No), and the OK reads the lens again.
            waitForCommands(["F5 01 01 00 00 00"].concat(rereadCommands));
        }

        // Pointing at the button's label highlights the switch callout too.
        function test_hoverHighlightsSwitchAndButtonTogether() {
            const home = createHome({});
            const label = findChild(home, "buttonLabel");
            mouseMove(label, label.width - 5, label.height / 2);
            tryCompare(home, "hover_button", true);
            compare(home.hover_switch, true);
            compare(home.hover_ring, false);
            compare(findChild(home, "switchMarker").markerOpacity, 0.5);
            compare(findChild(home, "buttonMarker").markerOpacity, 0.5);
            compare(findChild(home, "switchLine").lineWidth, 2);
            compare(findChild(home, "buttonLine").lineWidth, 2);
            compare(findChild(home, "ringLine").lineWidth, 1);
            compare(findChild(home, "switchLabel").labelScale, 1.05);
            compare(findChild(home, "buttonLabel").labelScale, 1.05);
            mouseMove(home, 5, home.height - 5);
            tryCompare(home, "hover_button", false);
            compare(home.hover_switch, false);
            compare(findChild(home, "switchMarker").markerOpacity, 0);
        }

        function test_hoverOverATileHighlightsItsCallouts() {
            const home = createHome({});
            const tile = findChild(home, "switchTile");
            mouseMove(tile, 5, 5);
            tryCompare(home, "hover_switch", true);
            compare(home.hover_button, true);
            compare(findChild(home, "buttonMarker").markerOpacity, 0.5);
            const ring = findChild(home, "ringTile");
            mouseMove(ring, 5, 5);
            tryCompare(home, "hover_ring", true);
            compare(home.hover_switch, false);
            compare(findChild(home, "ringArea").markerOpacity, 0.5);
        }

        // A home page that appears under a resting pointer highlights what is under it, and only that.
        function test_hoverFollowsThePointerFromTheStart() {
            let home = createHome({});
            const switchTile = findChild(home, "switchTile");
            mouseMove(switchTile, 5, 5);
            tryCompare(home, "hover_switch", true);
            const ring = findChild(home, "ringTile").mapToItem(top, 5, 5);
            home.destroy();
            // The pointer moves over the page in between, to where the ring tile will be.
            mouseMove(top, ring.x, ring.y);
            home = createTemporaryObject(homeComponent, top);
            verify(waitForItemPolished(home));
            tryCompare(home, "hover_ring", true);
            compare(home.hover_switch, false);
            compare(home.hover_button, false);
        }

        // The pointer going straight from one part of the picture to another that lights the same
        // callouts: they stay lit.
        function test_hoverFromOnePartToTheNext_data() {
            return [{
                    "tag": "switch label to button label",
                    "from": "switchLabel",
                    "to": "buttonLabel",
                    "flags": [true, true, false]
                }, {
                    "tag": "button marker to switch marker",
                    "from": "buttonMarker",
                    "to": "switchMarker",
                    "flags": [true, true, false]
                }, {
                    "tag": "ring label to ring area",
                    "from": "ringLabel",
                    "to": "ringArea",
                    "flags": [false, false, true]
                }];
        }

        function test_hoverFromOnePartToTheNext(data) {
            const home = createHome({});
            const from = findChild(home, data.from);
            const to = findChild(home, data.to);
            mouseMove(from, from.width - 3, from.height / 2);
            tryCompare(home, data.flags[2] ? "hover_ring" : "hover_switch", true);
            mouseMove(to, to.width - 3, to.height / 2);
            // The part left is told after the part entered: wait until both have been.
            tryVerify(() => !findChild(home, data.from).hovered && findChild(home, data.to).hovered);
            compare([home.hover_switch, home.hover_button, home.hover_ring], data.flags);
        }

        function test_calloutsFollowTheLensAndOpenTheirPages_data() {
            return [{
                    "tag": "switch and button",
                    "lens": {},
                    "switchCallout": true,
                    "buttonCallout": true,
                    "buttonPage": MenuIds.CSW_CBT_SETTING
                }, {
                    "tag": "button without a switch",
                    "lens": {
                        "customSwitchStateCount": 0,
                        "customButtonCount": 1
                    },
                    "switchCallout": false,
                    "buttonCallout": true,
                    "buttonPage": MenuIds.CBT_SETTING
                }, {
                    "tag": "neither",
                    "lens": {
                        "customSwitchStateCount": 0,
                        "customButtonCount": 0,
                        "settingSupport": 0x04
                    },
                    "switchCallout": false,
                    "buttonCallout": false
                }];
        }

        function test_calloutsFollowTheLensAndOpenTheirPages(data) {
            const home = createHome(data.lens);
            compare(shown(home, "switchCallout"), data.switchCallout);
            compare(shown(home, "buttonCallout"), data.buttonCallout);
            verify(shown(home, "ringLabel"));
            if (data.buttonCallout) {
                clickItem(findChild(home, "buttonMarker"));
                compare(App.selected_menu, data.buttonPage);
                App.selected_menu = MenuIds.HOME;
                const label = findChild(home, "buttonLabel");
                mouseClick(label, label.width - 5, label.height / 2);
                compare(App.selected_menu, data.buttonPage);
            }
            if (data.switchCallout) {
                const label = findChild(home, "switchLabel");
                mouseClick(label, label.width - 5, label.height / 2);
                compare(App.selected_menu, MenuIds.CSW_CBT_SETTING);
            }
            clickItem(findChild(home, "ringArea"));
            compare(App.selected_menu, MenuIds.RING_SETTING);
        }

        // The lens picture of the lens's kind, with the ring where the lens has it.
        function test_pictureOfTheLensKind_data() {
            return [{
                    "tag": "zoom, ring at the front, button only",
                    "lens": {
                        "lensType": 0,
                        "customSwitchStateCount": 0,
                        "customButtonCount": 2
                    },
                    "image": "image_lens_zoom_btn",
                    "ringX": 202
                }, {
                    "tag": "single and back ring bits: single",
                    "lens": {
                        "lensType": 6,
                        "customSwitchStateCount": 1
                    },
                    "image": "image_lens_single_sw_btn",
                    "ringX": 125
                }];
        }

        function test_pictureOfTheLensKind(data) {
            const home = createHome(data.lens);
            compare(findChild(home, "lensImage").source, Theme.image(data.image));
            compare(findChild(home, "ringArea").x, data.ringX);
        }
    }
}
