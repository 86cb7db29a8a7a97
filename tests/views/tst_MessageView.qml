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
        id: panelComponent

        MessageView {
            anchors.fill: parent
        }
    }

    ViewTestCase {
        name: "MessageView"

        function shownPanel() {
            tryCompare(App.message, "show_message", true);
            return createTemporaryObject(panelComponent, top);
        }

        function test_okMessageHasOnlyOk() {
            Bench.showProbeMessage("Common_AppEndError");
            const panel = shownPanel();
            compare(visibleNamed(panel, "").filter(name => name.endsWith("Button")), ["okButton"]);
            compare(findChild(panel, "messageText").text, qsTrId("Common_AppEndError"));
        }

        function test_questionHasNoThenYes() {
            Bench.showQuestion("Go on?");
            const panel = shownPanel();
            const no = findChild(panel, "noButton");
            const yes = findChild(panel, "yesButton");
            verify(no.visible && yes.visible);
            verify(!findChild(panel, "okButton").visible);
            waitForItemPolished(no.parent);
            verify(no.mapToItem(panel, 0, 0).x < yes.mapToItem(panel, 0, 0).x);
        }

        function test_answerHidesThePanelBeforeItsAction() {
            Bench.showProbeMessage("Common_AppEndError");
            const panel = shownPanel();
            clickItem(panel, "okButton");
            verify(Bench.probeActionRan());
            verify(!Bench.panelShownDuringProbeAction());
        }

        function test_messageTextIsShownAsItStands() {
            Bench.showQuestion("<b>not bold</b> & <img src='x'>");
            const panel = shownPanel();
            const text = findChild(panel, "messageText");
            compare(text.text, "<b>not bold</b> & <img src='x'>");
            compare(text.textFormat, Text.PlainText);
        }

        function test_defaultTooltipShowsCompletePairs_data() {
            return [{
                    "tag": "two pairs",
                    "labels": ["Click", "Hold"],
                    "descs": ["Once", "Longer"],
                    "rows": ["tooltipRow1", "tooltipRow2"]
                }, {
                    "tag": "a pair without its label",
                    "labels": ["Click", ""],
                    "descs": ["Once", "Longer"],
                    "rows": ["tooltipRow1"]
                }, {
                    "tag": "a pair without its description",
                    "labels": ["", "Hold"],
                    "descs": ["Once", ""],
                    "rows": []
                }];
        }

        function test_defaultTooltipShowsCompletePairs(data) {
            App.message.showTooltip("Title", "Explanation", data.labels[0], data.labels[1], data.descs[0], data.descs[1]);
            const panel = shownPanel();
            compare(visibleNamed(panel, "tooltipRow"), data.rows);
            compare(findChild(panel, "tooltipTitle").text, "Title");
            compare(visibleNamed(panel, "").filter(name => name.endsWith("Button")), ["okButton"]);
        }

        function test_functionTooltipTakesTheFunctionTexts() {
            // The unused function explains itself but has no operation rows.
            Bench.showFunctionTooltip(0);
            const panel = shownPanel();
            compare(findChild(panel, "tooltipTitle").text, App.button_item.function_labels[0]);
            compare(findChild(panel, "tooltipExplanation").text, App.button_item.explanation(0));
            compare(visibleNamed(panel, "tooltipRow"), []);
            compare(findChild(panel, "tooltipNote").text, App.button_item.explanationDescription(0));
        }

        function test_labelColumnWidensToTheWidestLabel() {
            App.message.showTooltip3("T", "m", "A", "A label a good deal longer than the rest", "B", "one", "two", "three");
            const panel = shownPanel();
            const rows = ["tooltipRow1", "tooltipRow2", "tooltipRow3"].map(name => findChild(findChild(panel, name), "rowLabel"));
            tryVerify(() => panel.label_width > 120);
            waitForItemPolished(findChild(panel, "tooltipRow1"));
            compare(rows[0].width, panel.label_width);
            compare(rows[1].width, panel.label_width);
            compare(rows[2].width, panel.label_width);
        }

        function test_shortLabelsKeepTheColumnAt120() {
            App.message.showTooltip("T", "m", "A", "B", "one", "two");
            const panel = shownPanel();
            waitForItemPolished(findChild(panel, "tooltipRow1"));
            compare(panel.label_width, 120);
            compare(findChild(findChild(panel, "tooltipRow1"), "rowLabel").width, 120);
        }

        function test_explanationAreaBetween150And400_data() {
            return [{
                    "tag": "short",
                    "lines": 1,
                    "height": 150
                }, {
                    "tag": "long",
                    "lines": 80,
                    "height": 400
                }];
        }

        function test_explanationAreaBetween150And400(data) {
            App.message.showTooltip("T", new Array(data.lines).fill("A line of the explanation.").join("\n"), "", "", "", "");
            const panel = shownPanel();
            const scroll = findChild(panel, "tooltipScroll");
            waitForItemPolished(scroll.parent);
            compare(scroll.height, data.height);
        }
    }
}
