import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

// A test case of the views, started from the application's starting state each time.
TestCase {
    when: windowShown

    function init() {
        Bench.reset();
    }

    function connectLens() {
        App.connectLens(true);
        tryCompare(App, "connect_state", ConnectStates.CONNECT_COMPLETE, 5000);
    }

    // Tab until `control` has the focus, at most once round the window.
    function tabTo(control) {
        for (let i = 0; i < 60 && !control.activeFocus; ++i)
            keyClick(Qt.Key_Tab);
        verify(control.activeFocus, (control.objectName || control.text) + " takes the focus");
    }

    // Clicks a visible child of `root`, once the layouts above it have placed it.
    function clickItem(root, name) {
        const item = findChild(root, name);
        verify(item, name);
        verify(item.visible, name + " visible");
        for (let ancestor = item.parent; ancestor; ancestor = ancestor.parent)
            if (isPolishScheduled(ancestor))
                verify(waitForItemPolished(ancestor));
        mouseClick(item);
    }

    // Whether the focus frame shows around `control`: the accent colour 2 outside the middle of
    // each of its sides (the frame lies 1 to 3 outside), in a grab of `area`, an item at the
    // window's origin.
    function framed(area, control) {
        waitForRendering(control);
        const image = grabImage(area);
        const at = control.mapToItem(area, 0, 0);
        const x = at.x, y = at.y, w = control.width, h = control.height;
        const sides = [[x - 2, y + h / 2], [x + w + 2, y + h / 2], [x + w / 2, y - 2], [x + w / 2, y + h + 2]];
        return sides.every(side => Qt.colorEqual(image.pixel(side[0], side[1]), Theme.accent));
    }

    // The visible children of `root` whose object names start with `prefix`, top to bottom.
    function visibleNamed(root, prefix) {
        const found = [];
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (!child.visible)
                    continue;
                if (child.objectName.startsWith(prefix))
                    found.push(child);
                visit(child);
            }
        };
        visit(root);
        return found.sort((a, b) => a.mapToItem(null, 0, 0).y - b.mapToItem(null, 0, 0).y).map(item => item.objectName);
    }
}
