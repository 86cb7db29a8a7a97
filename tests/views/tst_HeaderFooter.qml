import QtQuick
import QtTest
import Lens.Views
import Lens.Views.Controls
import Lens.Test

Item {
    id: top

    width: 1024
    height: 400

    Component {
        id: headerComponent

        HeaderView {
            width: 1024
        }
    }

    Component {
        id: footerComponent

        FooterView {
            width: 1024
        }
    }

    ViewTestCase {
        name: "HeaderFooter"

        function test_headerWhileConnectingSaysNoLens() {
            const header = createTemporaryObject(headerComponent, top);
            compare(header.height, 50);
            Bench.addFault("silent");
            App.connectLens(true);
            compare(App.connect_state, ConnectStates.CONNECTING);
            verify(findChild(header, "lensDisconnected").visible);
            verify(!findChild(header, "productName").visible);
            tryCompare(App.message, "show_message", true, 3000);
        }

        function test_headerNamesTheLens_data() {
            return [{
                    "tag": "model name",
                    "model": "ABC-123",
                    "shown": "Model ABC-123"
                }, {
                    "tag": "empty model name",
                    "model": "",
                    "shown": "Model "
                }];
        }

        function test_headerNamesTheLens(data) {
            Bench.setLens({
                    "modelName": data.model
                });
            const header = createTemporaryObject(headerComponent, top);
            connectLens();
            compare(findChild(header, "modelName").text, data.shown);
            verify(!findChild(header, "lensDisconnected").visible);
            verify(findChild(header, "lensRemovalButton").visible);
        }

        function test_noRemovalButtonWhileUpdating() {
            const header = createTemporaryObject(headerComponent, top);
            connectLens();
            App.show_menu = false;
            verify(findChild(header, "productName").visible);
            verify(!findChild(header, "lensRemovalButton").visible);
        }

        function test_footerShowsAMessageWithItsIcon() {
            const footer = createTemporaryObject(footerComponent, top);
            verify(!findChild(footer, "footerLine").visible);
            compare(footer.implicitHeight, 0);
            Bench.setFooter("The version could not be checked.");
            const line = findChild(footer, "footerLine");
            verify(line.visible);
            verify(footer.implicitHeight > 0);
            waitForItemPolished(line);
            fuzzyCompare(line.x + line.width / 2, footer.width / 2, 1);
            Bench.setFooter("");
            verify(!line.visible);
        }
    }
}
