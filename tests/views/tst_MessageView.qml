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

        // A screen reader hears a message as an alert of its text, a help panel as a dialog of
        // its title; its answers lie within, so that the text is read as the focus comes to them,
        // and the text is read once.
        function test_readersHearTheTextWithTheAnswers_data() {
            return [{
                    "tag": "question",
                    "show": () => Bench.showQuestion("Return all lens settings to their defaults?"),
                    "box": "messageBand",
                    "role": Accessible.AlertMessage,
                    "name": () => "Return all lens settings to their defaults?",
                    "answers": ["Common_No", "Common_Yes"]
                }, {
                    "tag": "message",
                    "show": () => Bench.showProbeMessage("Common_AppEndError"),
                    "box": "messageBand",
                    "role": Accessible.AlertMessage,
                    "name": () => qsTrId("Common_AppEndError"),
                    "answers": ["Common_Ok"]
                }, {
                    "tag": "help panel",
                    "show": () => Bench.showFunctionTooltip(2),
                    "box": "tooltipBox",
                    "role": Accessible.Dialog,
                    "name": () => App.button_item.function_labels[2],
                    "answers": ["Common_Ok"]
                }];
        }

        function test_readersHearTheTextWithTheAnswers(data) {
            data.show();
            const panel = shownPanel();
            waitForRendering(panel);
            const box = findChild(panel, data.box);
            const node = Bench.accessibleNode(box);
            compare(node.role, data.role);
            compare(node.name, data.name());
            const inside = Bench.accessibleNodes(box);
            compare(inside.filter(child => child.role === Accessible.Button).map(child => child.name), data.answers.map(key => qsTrId(key)));
            verify(!inside.some(child => child.name === node.name), "the text is read once");
            compare(Bench.accessibleNodes(panel).length, inside.length + 1, "nothing of the panel lies outside it");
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

        // Texts longer than the shipped ones: the box as wide as its title, the label column as
        // wide as its widest shown label, unwrapped; a row not shown widens nothing.
        function test_longTextsSizeTheBox_data() {
            const longTitle = "A title of a function a good deal longer than any shipped title";
            const longLabel = "A label that is wider than two hundred and eighty";
            return [{
                    "tag": "long title",
                    "title": longTitle,
                    "labels": ["A", "B"],
                    "descs": ["one", "two"],
                    "widest": ""
                }, {
                    "tag": "long label",
                    "title": "T",
                    "labels": ["A", longLabel],
                    "descs": ["one", "two"],
                    "widest": longLabel
                }, {
                    "tag": "long label of a row not shown",
                    "title": "T",
                    "labels": ["A", longLabel],
                    "descs": ["one", ""],
                    "widest": ""
                }];
        }

        function test_longTextsSizeTheBox(data) {
            App.message.showTooltip(data.title, "m", data.labels[0], data.labels[1], data.descs[0], data.descs[1]);
            const panel = shownPanel();
            const box = findChild(panel, "tooltipBox");
            const title = findChild(panel, "tooltipTitle");
            const rows = ["tooltipRow1", "tooltipRow2"].map(name => findChild(findChild(panel, name), "rowLabel"));
            const pending = item => isPolishScheduled(item) || Array.from(item.children).some(pending);
            tryVerify(() => !pending(panel));
            const boxLeft = box.mapToItem(panel, 0, 0).x;
            const titleLeft = title.mapToItem(panel, 0, 0).x;
            verify(titleLeft + title.implicitWidth <= boxLeft + box.width - 20, "title inside the box");
            compare(title.lineCount, 1);
            const widest = data.widest === "" ? 120 : rows[1].implicitWidth;
            verify(widest > (data.widest === "" ? 0 : 280));
            compare(panel.label_width, widest);
            compare(rows[0].width, widest);
            for (const label of rows.filter(label => label.parent.visible))
                compare(label.lineCount, 1);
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
