import QtQuick

// The open list of a picker. A pointer resting where the list opens takes no choice: the choices
// follow the pointer only once it moves over the list, so that a list opened by a key stays on
// the current choice.
ListView {
    id: list

    // The pointer moved over the list since it opened.
    property bool pointerMoved: false
    property bool pointerSeen: false
    property point pointerAt

    // The list opened: wherever the pointer is, it has not moved over the list yet.
    function reset() {
        list.pointerMoved = false;
        list.pointerSeen = false;
    }

    HoverHandler {
        id: pointer

        onPointChanged: {
            const at = pointer.point.scenePosition;
            if (!pointer.hovered)
                return;
            if (list.pointerSeen && (at.x !== list.pointerAt.x || at.y !== list.pointerAt.y))
                list.pointerMoved = true;
            list.pointerSeen = true;
            list.pointerAt = at;
        }
    }
}
