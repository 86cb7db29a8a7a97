import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 720

    ScreenTestCase {
        id: testCase

        name: "AdjustmentView"
        container: top

        function openPage(lens, settings) {
            const fields = Object.assign({
                    "settingSupport": 0x80
                }, lens);
            return startWith(fields, settings ?? {}, MenuIds.ADJUSTMENT);
        }

        function openPopup(lens, settings) {
            const root = openPage(lens, settings);
            clickItem(find(page(root), "pintoRow"), "changeButton");
            verify(find(popup(root), "pintoSlider"));
            return root;
        }

        function slider(root) {
            const control = find(popup(root), "pintoSlider");
            if (isPolishScheduled(control))
                verify(waitForItemPolished(control));
            return control;
        }

        // Where the slider's handle stands for `value`.
        function handleX(control, value) {
            const share = (value - control.from) / (control.to - control.from);
            return control.leftPadding + share * (control.availableWidth - control.handle.width) + control.handle.width / 2;
        }

        // Presses the handle, drags it step by step to `to`, checking that nothing is written on
        // the way, and releases it there.
        function drag(control, to) {
            const y = control.height / 2;
            const from = control.value;
            const writesBefore = Bench.receivedWrites();
            mousePress(control, handleX(control, from), y);
            const step = to > from ? 1 : -1;
            for (let value = from + step; value !== to + step; value += step) {
                mouseMove(control, handleX(control, value), y, 10, Qt.LeftButton);
                compare(App.lens_setting.pinto, value);
            }
            wait(50);
            compare(Bench.receivedWrites(), writesBefore);
            mouseRelease(control, handleX(control, to), y);
        }

        function rowValue(root) {
            return find(find(page(root), "pintoRow"), "rowValue").text;
        }

        function test_rowOnlyOnALensWithTheAdjustment_data() {
            return [{
                    "tag": "with",
                    "support": 0x80,
                    "row": true
                }, {
                    "tag": "without",
                    "support": 0x18,
                    "row": false
                }];
        }

        function test_rowOnlyOnALensWithTheAdjustment(data) {
            const root = openPage({
                    "settingSupport": data.support
                }, {
                    "pinto": -4
                });
            const area = page(root);
            compare(find(area, "pintoRow").visible, data.row);
            if (data.row)
                compare(rowValue(root), "-4");
            // The content stands in the vertical middle of the area.
            const back = find(area, "returnButton");
            const column = back.parent;
            compare(Math.round(column.mapToItem(area, 0, 0).y + column.height / 2), Math.round(area.height / 2));
        }

        function test_sliderRangeFromTheLens_data() {
            return [{
                    "tag": "byte 8 = 0",
                    "limit": 0,
                    "from": -1,
                    "to": 1
                }, {
                    "tag": "byte 8 = 10",
                    "limit": 10,
                    "from": -10,
                    "to": 10
                }, {
                    "tag": "byte 8 = 200, one signed byte",
                    "limit": 200,
                    "from": -128,
                    "to": 127
                }];
        }

        function test_sliderRangeFromTheLens(data) {
            const root = openPopup({
                    "pintoLimit": data.limit
                });
            const control = slider(root);
            compare([control.from, control.to, control.stepSize], [data.from, data.to, 1]);
        }

        function test_dragWritesTheValueItEndsOnOnce_data() {
            return [{
                    "tag": "to 5",
                    "to": 5,
                    "write": "013:05"
                }, {
                    "tag": "to -3",
                    "to": -3,
                    "write": "013:FD"
                }];
        }

        function test_dragWritesTheValueItEndsOnOnce(data) {
            const root = openPopup({});
            const control = slider(root);
            drag(control, data.to);
            compareWrites([data.write]);
            compare(find(popup(root), "pintoValue").text, String(data.to));
            compare(rowValue(root), String(data.to));
            compare(Bench.settingsByte(0x013), (data.to + 256) % 256);
            verify(App.popup.show_popup);
        }

        function test_pressAndReleaseWithoutMoveWritesTheValueAgain() {
            const root = openPopup({}, {
                    "pinto": 2
                });
            const control = slider(root);
            mouseClick(control, handleX(control, 2), control.height / 2);
            compareWrites(["013:02"]);
        }

        function test_eachKeyPressIsOneWrite() {
            const root = openPopup({});
            const control = slider(root);
            control.forceActiveFocus();
            keyClick(Qt.Key_Right);
            compareWrites(["013:01"]);
            keyClick(Qt.Key_Right);
            compareWrites(["013:01", "013:02"]);
            keyClick(Qt.Key_Left);
            compareWrites(["013:01", "013:02", "013:01"]);
            compare(find(popup(root), "pintoValue").text, "1");
        }

        // Up and Down step as Right and Left do, Page Up and Page Down by a tenth of the range
        // (2 of -10 to 10), Home and End to the ends; each key is one write of where it ends, and
        // a key at an end writes nothing.
        function test_everyKeyOfTheSliderIsOneWrite() {
            const root = openPopup({});
            const control = slider(root);
            control.forceActiveFocus();
            const written = [];
            for (const [key, value] of [[Qt.Key_Up, "01"], [Qt.Key_PageUp, "03"], [Qt.Key_End, "0A"], [Qt.Key_PageUp, null], [Qt.Key_Down, "09"], [Qt.Key_PageDown, "07"], [Qt.Key_Home, "F6"], [Qt.Key_Down, null]]) {
                keyClick(key);
                if (value)
                    written.push("013:" + value);
                compareWrites(written);
            }
            compare(find(popup(root), "pintoValue").text, "-10");
        }

        function test_backAfterAnEditWritesTheSavedValueAndCloses() {
            const root = openPopup({}, {
                    "pinto": 1
                });
            drag(slider(root), 4);
            compareWrites(["013:04"]);
            drag(slider(root), 6);
            compareWrites(["013:04", "013:06"]);
            Bench.addFault("held");
            clickItem(popup(root), "backButton");
            // Still open while the lens has not answered.
            tryVerify(() => Bench.receivedWrites().length === 3, 3000);
            verify(App.popup.show_popup);
            Bench.releaseHeldReplies();
            tryCompare(App.popup, "show_popup", false, 3000);
            compareWrites(["013:04", "013:06", "013:01"]);
            compare(rowValue(root), "1");
        }

        function test_backWithoutChangeClosesAtOnce() {
            const root = openPopup({});
            clickItem(popup(root), "backButton");
            compare(App.popup.show_popup, false);
            compareWrites([]);
        }

        function test_refusedWriteShowsTheOldValueAfterOk() {
            const root = openPopup({});
            Bench.addRefusal(0x85);
            const control = slider(root);
            drag(control, 5);
            answerMessage(root, "Common_LensError");
            compare(control.value, 0);
            compare(find(popup(root), "pintoValue").text, "0");
            compare(rowValue(root), "0");
            compare(Bench.settingsByte(0x013), 0);
        }

        function test_helpExplainsWithTheCameraNoteAndWebOpensTheAddress() {
            const root = openPopup({
                    "mount": MountTypes.CanonRF
                });
            clickItem(popup(root), "helpIcon");
            compare(App.message.title, qsTrId("Adjustment_AfRevision"));
            compare(App.message.message, App.adjust_item.explanation(0));
            verify(App.message.message.indexOf(qsTrId("Adjustment_AFS_CANON")) >= 0);
            compare([App.message.label1, App.message.desc1], ["", ""]);
            closeTooltip(root);
            clickItem(popup(root), "webIcon");
            compare(Bench.openedAddresses, ["https://example.com/help/af-fine-adjustment"]);
        }
    }
}
