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

    Component {
        id: mainComponent

        MainView {
            anchors.fill: parent
        }
    }

    TestCase {
        name: "VersionInfoView"
        when: windowShown

        function init() {
            Bench.reset();
        }

        function cleanup() {
            top.width = 1024;
            top.height = 720;
        }

        function versionPage() {
            return pageOf(mainView());
        }

        function mainView() {
            App.selected_menu = MenuIds.VERSION_INFO;
            const main = createTemporaryObject(mainComponent, top);
            verify(main);
            return main;
        }

        function pageOf(main) {
            const page = findChild(main, "pageLoader").item;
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

        function test_newerUtilityIsAnnounced() {
            const page = versionPage();
            tryCompare(App, "is_new", true, 5000);
            verify(findChild(page, "updateExists").visible);
            compare(findChild(page, "versionLine").text, qsTrId("VersionInfo_Version") + " 1.0");
            click(page, "downloadButton");
            compare(Bench.openedAddresses, ["https://example.com/download/"]);
            verify(findChild(page, "versionPage").visible);
        }

        function test_licenceAndBack() {
            const page = versionPage();
            click(page, "licenseButton");
            compare(page.version_view_state, 1);
            verify(findChild(page, "licensePage").visible);
            verify(!findChild(page, "versionPage").visible);
            verify(findChild(page, "licenseText").text.indexOf("MIT License") >= 0);
            click(findChild(page, "licensePage"), "backButton");
            compare(page.version_view_state, 0);
            verify(findChild(page, "versionPage").visible);
        }

        function test_personalInformationLinkAndBack() {
            const page = versionPage();
            click(page, "personalInfoButton");
            const personal = findChild(page, "personalInfoPage");
            verify(personal.visible);
            const link = findChild(personal, "personalInfoLink");
            compare(link.font.underline, false);
            mouseMove(link, 5, link.height / 2);
            tryCompare(link.font, "underline", true);
            mouseMove(personal, personal.width - 5, personal.height - 5);
            tryCompare(link.font, "underline", false);
            mouseClick(link, 5, link.height / 2);
            compare(Bench.openedAddresses, ["https://example.com/privacy"]);
            click(personal, "backButton");
            verify(findChild(page, "versionPage").visible);
        }

        // The licence and the personal information are read to their end by the keys alone: the text
        // takes the focus, Up and Down scroll it by a line, Page Up and Page Down by a page, Home and
        // End to either end. The licence in the smallest window; the personal information, which
        // fits there, in a lower one.
        function test_keysScrollTheTextToItsEnd_data() {
            return [{
                    "tag": "licence",
                    "height": 600,
                    "button": "licenseButton",
                    "scroll": "licenseScroll",
                    "text": "licenseText"
                }, {
                    "tag": "personal information",
                    "height": 400,
                    "button": "personalInfoButton",
                    "scroll": "personalInfoScroll",
                    "text": "personalInfoText"
                }];
        }

        function test_keysScrollTheTextToItsEnd(data) {
            top.width = 800;
            top.height = data.height;
            Bench.setSetting("showStartPage", true);
            const root = createTemporaryObject(rootComponent, top);
            App.selected_menu = MenuIds.VERSION_INFO;
            const page = pageOf(findChild(root, "mainArea"));
            click(page, data.button);
            const scroll = findChild(page, data.scroll);
            const text = findChild(scroll, data.text);
            // Once the layouts have placed the wrapped text.
            tryVerify(() => scroll.scrollable, 3000, "the text is longer than the view");
            for (let i = 0; i < 30 && !scroll.activeFocus; ++i)
                keyClick(Qt.Key_Tab);
            verify(scroll.activeFocus, "the text takes the focus");
            const line = scroll.lineStep;
            const screen = scroll.height - line;
            const end = scroll.contentHeight - scroll.height;
            // From the top, wherever a control inside took the view before.
            const steps = [[Qt.Key_Home, -scroll.contentHeight], [Qt.Key_Down, line], [Qt.Key_Down, line], [Qt.Key_Up, -line], [Qt.Key_PageDown, screen], [Qt.Key_PageUp, -screen], [Qt.Key_End, end], [Qt.Key_Down, line], [Qt.Key_PageUp, -screen], [Qt.Key_Home, -end], [Qt.Key_Up, -line]];
            let expected = scroll.position;
            for (const step of steps) {
                keyClick(step[0]);
                expected = Math.max(0, Math.min(end, expected + step[1]));
                compare(scroll.position, expected, "after key " + step[0]);
                if (expected === end) {
                    const lastLine = text.mapToItem(scroll, 0, text.height - text.bottomPadding).y;
                    verify(lastLine <= scroll.height, "the text's end at " + lastLine + " shows in the view of " + scroll.height);
                }
            }
            verify(scroll.activeFocus);
        }

        // The page starts afresh each time it is chosen.
        function test_leavingTheLicenceReturnsToTheVersionPage() {
            const main = mainView();
            click(pageOf(main), "licenseButton");
            App.selected_menu = MenuIds.CONNECT;
            App.selected_menu = MenuIds.VERSION_INFO;
            const again = pageOf(main);
            compare(again.version_view_state, 0);
            verify(findChild(again, "versionPage").visible);
        }
    }
}
