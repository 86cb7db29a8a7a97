import QtQuick
import QtTest
import Lens.Views
import Lens.Views.Controls
import Lens.Test

// A test of the setting screens over the whole window: the simulated lens described, connected
// and read, then a page of the main area or a popup driven as the user drives it, and the writes
// the lens received compared byte by byte.
ViewTestCase {
    id: testCase

    // What the window is created in.
    required property Item container

    // A new window on a freshly connected lens, showing `menu` (a MenuIds value), with the
    // user's stored `defaults` besides.
    function startWith(lens, settings, menu, defaults) {
        Bench.clearSettings();
        Bench.setSetting("showStartPage", true);
        for (const key in defaults ?? {})
            Bench.setSetting(key, defaults[key]);
        Bench.setLens(lens);
        Bench.setSettings(settings);
        const root = createTemporaryObject(rootComponent, testCase.container);
        verify(root);
        connectLens();
        Bench.clearReceivedFrames();
        App.selected_menu = menu;
        return root;
    }

    function page(root) {
        const main = findChild(root, "mainArea");
        verify(main);
        return main;
    }

    // The popup shown, once it is up.
    function popup(root) {
        tryVerify(() => findChild(root, "popupLayer").item !== null);
        return findChild(root, "popupLayer").item;
    }

    function messagePanel(root) {
        tryVerify(() => findChild(root, "messageLayer").item !== null);
        return findChild(root, "messageLayer").item;
    }

    function find(parent, name) {
        const item = findChild(parent, name);
        verify(item, name);
        return item;
    }

    // Waits until the lens answered the last write, then compares every write it received.
    function compareWrites(expected) {
        tryVerify(() => Bench.receivedWrites().length >= expected.length, 3000, "writes " + expected);
        tryCompare(App, "lock", false, 3000);
        // Anything else would have been sent by now.
        wait(100);
        compare(Bench.receivedWrites(), expected);
    }

    // Once the lens has received `count` writes in all, sends the reply that a "held" fault kept
    // back: what the screens do while a write is out is looked at in between.
    function releaseAfterWrites(count) {
        tryVerify(() => Bench.receivedWrites().length === count, 3000, "writes " + count);
        Bench.releaseHeldReplies();
    }

    // Presses OK on the message shown (a refused write's error).
    function answerMessage(root, key) {
        tryCompare(App.message, "show_message", true, 3000);
        compare(App.message.message, qsTrId(key));
        clickItem(find(messagePanel(root), "messageBand"), "okButton");
    }

    // Presses OK on the tooltip shown.
    function closeTooltip(root) {
        clickItem(find(messagePanel(root), "tooltipBox"), "okButton");
        compare(App.message.show_message, false);
    }

    Component {
        id: rootComponent

        RootView {
            anchors.fill: parent
        }
    }
}
