pragma Singleton
import QtQuick

// Whether an overlay covers an item: the window's layers (content, popup, message, start page)
// each declare `coveredByOverlay`, and what a covered layer holds leaves the accessible tree, so
// that a screen reader offers only what can be used. Qt Quick keeps the children of an ignored
// item in the tree, so each control and text asks for itself.
QtObject {
    function covered(item: Item): bool {
        for (let layer = item.parent; layer; layer = layer.parent) {
            const covered = layer["coveredByOverlay"];
            if (covered !== undefined)
                return covered;
        }
        return false;
    }
}
