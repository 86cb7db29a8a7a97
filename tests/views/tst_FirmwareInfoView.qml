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

        FirmwareInfoView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "FirmwareInfoView"
        when: windowShown

        readonly property var images: [{
                "device": 1,
                "area": 0,
                "size": 3000
            }, {
                "device": 0,
                "area": 0,
                "size": 2048
            }]

        // The loader keeps every image it ever received: those of earlier tests come first.
        property int imagesBefore: 0

        function init() {
            Bench.reset();
            imagesBefore = Bench.firmwareImages().length;
        }

        function receivedImages() {
            return Bench.firmwareImages().slice(imagesBefore);
        }

        // A lens that newer firmware is offered for, and the firmware page.
        function firmwarePage(version, lens) {
            if (version !== undefined)
                Bench.offerFirmware(version, images);
            Bench.setLens(lens === undefined ? {} : lens);
            App.connectLens(true);
            tryCompare(App, "connect_state", ConnectStates.CONNECT_COMPLETE, 5000);
            // The server's answer about the lens's firmware: the version offered, or none ("--",
            // as before any answer; the lens of an earlier test may have had one offered).
            tryCompare(App.basic_info, "newVersion", version === undefined ? "--" : version, 5000);
            App.selected_menu = MenuIds.FIRMWARE_INFO;
            Bench.clearReceivedFrames();
            const page = createTemporaryObject(pageComponent, top);
            verify(page);
            verify(waitForItemPolished(page));
            return page;
        }

        function click(page, name) {
            const item = findChild(page, name);
            verify(item && item.visible, name);
            for (let ancestor = item.parent; ancestor; ancestor = ancestor.parent)
                if (isPolishScheduled(ancestor))
                    verify(waitForItemPolished(ancestor));
            mouseClick(item);
        }

        function waitForQuestion(text) {
            tryCompare(App.message, "show_message", true, 5000);
            compare(App.message.button_mode, MessageTypes.YES_NO);
            compare(App.message.message, text);
        }

        function waitForMessage(key) {
            tryCompare(App.message, "show_message", true, 20000);
            compare(App.message.message, qsTrId(key));
        }

        function updateCommands() {
            return Bench.receivedCommands().filter(command => command.startsWith("FD"));
        }

        function test_releaseNotesFromVersion2_data() {
            return [{
                    "tag": "no newest version",
                    "version": undefined,
                    "shown": false
                }, {
                    "tag": "0",
                    "version": "0",
                    "shown": false
                }, {
                    "tag": "01",
                    "version": "01.00",
                    "shown": false
                }, {
                    "tag": "02",
                    "version": "02.00",
                    "shown": true
                }, {
                    "tag": "3",
                    "version": "3",
                    "shown": true
                }, {
                    "tag": "0a, hexadecimal as every version",
                    "version": "0a.01",
                    "shown": true
                }];
        }

        function test_releaseNotesFromVersion2(data) {
            const page = firmwarePage(data.version);
            compare(findChild(page, "releaseNotesButton").visible, data.shown);
            if (!data.shown)
                return;
            click(page, "releaseNotesButton");
            compare(Bench.openedAddresses, ["https://example.com/firmware/vl50.html#SO"]);
        }

        function test_versionsAndTheUpdateButton() {
            const page = firmwarePage("02.00");
            compare(findChild(page, "currentVersion").text, qsTrId("Firmware_Current") + ":Ver. 01");
            compare(findChild(page, "latestVersion").text, qsTrId("Firmware_Latest") + ":Ver. 02");
            verify(findChild(page, "updateExists").visible);
            verify(findChild(page, "updateButton").visible);
        }

        function test_sameVersionOffersNoUpdate() {
            const page = firmwarePage("01.05");
            compare(App.basic_info.is_new, false);
            verify(!findChild(page, "updateExists").visible);
            verify(!findChild(page, "updateButton").visible);
        }

        // The whole update from the page's button: the loader receives every image, the device-0
        // image last, and the page ends on its end view with the port closed.
        function test_wholeUpdateToComplete() {
            const page = firmwarePage("02.00");
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            App.message.answerYes();
            compare(App.show_menu, false);
            tryCompare(App, "download_state", UpdateStates.Complete, 20000);
            verify(findChild(page, "downloadCompleteView").visible);
            compare(findChild(page, "endText").text, qsTrId("Firmware_UpdateEnd"));
            compare(updateCommands(), ["FD 01 00", "FD 00 00"]);
            const received = receivedImages();
            compare(received.length, 2);
            for (let i = 0; i < 2; ++i) {
                compare(received[i].device, [1, 0][i]);
                verify(received[i].finished);
                verify(received[i].matchesOffered, "image " + i);
            }
            verify(!Bench.portOpen());
            compare(App.connect_state, ConnectStates.CONNECT_COMPLETE);
            click(page, "finishButton");
            compare(App.download_state, UpdateStates.Idle);
            compare(App.connect_state, ConnectStates.NOT_CONNECT);
            compare(App.selected_menu, MenuIds.CONNECT);
            compare(App.show_menu, true);
        }

        function test_noStartsNothing() {
            const page = firmwarePage("02.00");
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            App.message.answerNo();
            compare(App.download_state, UpdateStates.Idle);
            compare(App.show_menu, true);
            wait(300);
            compare(updateCommands(), []);
            verify(findChild(page, "firmwareVersionPage").visible);
        }

        // The question asked twice: the second Yes, answered while the first update runs, starts
        // nothing.
        function test_secondYesStartsNoSecondUpdate() {
            const page = firmwarePage("02.00");
            click(page, "updateButton");
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            App.message.answerYes();
            compare(App.download_state, UpdateStates.Start);
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            App.message.answerYes();
            tryCompare(App, "download_state", UpdateStates.Complete, 20000);
            compare(updateCommands(), ["FD 01 00", "FD 00 00"]);
            compare(receivedImages().length, 2);
        }

        function test_throughACameraBodyTheLensIsLetGo() {
            Bench.setConnectStatus(2);
            const page = firmwarePage("02.00");
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_CameraConnectFirmupErrorMessage"));
            App.message.answerYes();
            compare(App.connect_state, ConnectStates.NOT_CONNECT);
            compare(App.selected_menu, MenuIds.CONNECT);
            verify(!Bench.portOpen());
            compare(updateCommands(), []);
        }

        // A download without an answer: the lens stays connected, its port open again and usable.
        function test_downloadErrorKeepsTheLensConnected() {
            const page = firmwarePage("02.00");
            Bench.setContentServerReachable(false);
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            App.message.answerYes();
            waitForMessage("Firmware_DownLoadError");
            compare(App.download_state, UpdateStates.NetworkError);
            compare(App.show_menu, true);
            verify(!Bench.portOpen());
            App.message.answerOk();
            compare(App.connect_state, ConnectStates.CONNECT_COMPLETE);
            verify(Bench.portOpen());
            compare(App.selected_menu, MenuIds.FIRMWARE_INFO);
            compare(App.download_state, UpdateStates.Idle);
            compare(App.download_progress, 0);
            verify(findChild(page, "firmwareVersionPage").visible);
            App.lens_setting.ring_response = 1 - App.lens_setting.ring_response;
            tryVerify(() => Bench.receivedCommands().some(command => command.startsWith("F5 00 01 00 02 01")), 3000);
            tryCompare(App, "lock", false, 3000);
            compare(App.message.show_message, false);
        }

        function test_downloadErrorWithTheLensGoneLetsItGo() {
            const page = firmwarePage("02.00");
            Bench.setContentServerReachable(false);
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            App.message.answerYes();
            waitForMessage("Firmware_DownLoadError");
            Bench.lensDisappear();
            App.message.answerOk();
            compare(App.connect_state, ConnectStates.NOT_CONNECT);
            compare(App.selected_menu, MenuIds.CONNECT);
            verify(!Bench.portOpen());
            compare(App.download_state, UpdateStates.Idle);
        }

        // A failed update: its end view says so behind the error, and the acknowledgement lets
        // the lens go.
        function test_updateErrorEndsOnTheConnectionPage_data() {
            return [{
                    "tag": "firmware file missing",
                    "withFile": false
                }, {
                    "tag": "the lens refuses a block",
                    "withFile": true,
                    "blockAnswer": "18"
                }];
        }

        function test_updateErrorEndsOnTheConnectionPage(data) {
            const page = firmwarePage("02.00");
            if (!data.withFile)
                Bench.offerFirmware("02.00", images, false);
            if (data.blockAnswer)
                Bench.addBlockAnswer(data.blockAnswer);
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            App.message.answerYes();
            waitForMessage("Firmware_UpdateError");
            compare(App.download_state, UpdateStates.Error);
            verify(findChild(page, "downloadCompleteView").visible);
            compare(findChild(page, "endText").text, qsTrId("Firmware_UpdateError"));
            compare(App.show_menu, false);
            verify(!Bench.portOpen());
            compare(updateCommands().length, data.withFile ? 1 : 0);
            App.message.answerOk();
            compare(App.connect_state, ConnectStates.NOT_CONNECT);
            compare(App.selected_menu, MenuIds.CONNECT);
            compare(App.show_menu, true);
            compare(App.download_state, UpdateStates.Idle);
            verify(!Bench.portOpen());
        }

        // A screen reader follows the update on the progress bar, percent by percent to 100, and
        // at its end hears the end text as an alert around the button that has the focus.
        function test_readersFollowTheUpdateToItsEnd() {
            const page = firmwarePage("02.00");
            // Hidden until the update starts, the bar tells its place all the same: a reader
            // that first finds it without one takes it for one that never has any.
            const bar = Bench.accessibleNode(findChild(page, "progressShare"));
            verify(bar.width > 0 && bar.height > 0, "the hidden bar's place: " + bar.width + " x " + bar.height);
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            Bench.screenReaderEvents();
            App.message.answerYes();
            tryCompare(App, "download_state", UpdateStates.Complete, 20000);
            const told = Bench.screenReaderEvents().filter(event => event.event === "value");
            verify(told.length > 1 && told.length <= 101, told.length + " values");
            verify(told.every(event => event.role === Accessible.ProgressBar && event.name === qsTrId("Firmware_Updating")));
            // The bar, hidden once the update has ended, keeps the 100 as the model starts again
            // from 0.
            const values = told.map(event => event.value);
            verify(values.every((value, i) => i === 0 || value > values[i - 1]), "rising: " + values);
            compare(values[values.length - 1], 100);
            const end = findChild(page, "downloadCompleteView");
            const nodes = Bench.accessibleNodes(end);
            compare([nodes[0].role, nodes[0].name], [Accessible.AlertMessage, qsTrId("Firmware_UpdateEnd")]);
            compare(nodes.slice(1).map(node => node.name), [qsTrId("Firmware_LensRemoval")]);
        }

        function test_progressShowsWhileTheUpdateRuns() {
            const page = firmwarePage("02.00");
            verify(findChild(page, "firmwareVersionPage").visible);
            click(page, "updateButton");
            waitForQuestion(qsTrId("Firmware_UpdateConfirm"));
            App.message.answerYes();
            verify(findChild(page, "downloadView").visible);
            verify(!findChild(page, "firmwareVersionPage").visible);
            tryCompare(App, "download_state", UpdateStates.Complete, 20000);
        }
    }
}
