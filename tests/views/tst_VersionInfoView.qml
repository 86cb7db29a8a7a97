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
