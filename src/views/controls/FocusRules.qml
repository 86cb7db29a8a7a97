pragma Singleton
import QtQuick

// Where the keyboard focus may rest and where it goes when a page or an overlay opens: always on
// a control the user sees. The item tree's order is the Tab order.
QtObject {
    id: rules

    // Whether the focus frame shows: after a key, not after a click (the window follows its last
    // input).
    property bool framesShown: true

    // A page shows other content in place of what it showed (the firmware page's update and its
    // end): the window treats it as a new page.
    signal pageContentReplaced
    // A page shows controls it had none of when it opened (the firmware page's, once the server
    // has answered): the first takes the focus if the window had to put it elsewhere meanwhile.
    signal pageControlsShown
    // A page, or the editor, shows a sub-page in place of its own content (the licence) and later
    // its own content again: Back gives the focus to the control that opened the sub-page.
    signal subPageOpened
    signal subPageClosed

    // A page's sub-page shows (`shown`) or its own content shows again.
    function subPageShown(shown: bool) {
        if (shown)
            rules.subPageOpened();
        else
            rules.subPageClosed();
    }

    // A control the focus may rest on, shown and enabled: one that Tab stops at, or an option of
    // a radio group, which Tab enters at its chosen option alone.
    function isControl(item: Item): bool {
        return item !== null && (item.activeFocusOnTab || (item as RadioButton) !== null) && item.visible && item.enabled;
    }

    // The items beside `item` in its parent that `isMember` accepts, shown and enabled, in order,
    // `item` among them: a radio group, the side menu's rows.
    function groupOf(item: Item, isMember: var): var {
        const group = [];
        const siblings = item.parent ? item.parent.children : [];
        for (let i = 0; i < siblings.length; ++i) {
            const sibling = siblings[i];
            if (sibling.visible && sibling.enabled && isMember(sibling))
                group.push(sibling);
        }
        return group;
    }

    // The object names on the way from `item` up to `top`, the item's own first: where a control
    // is, so that it can be found again in a copy of the content built anew.
    function addressOf(item: Item, top: Item): var {
        const names = [];
        for (let it = item; it && it !== top; it = it.parent)
            if (it.objectName !== "")
                names.push(it.objectName);
        return names;
    }

    // The control under `top` at `address` (from addressOf), or null.
    function findAt(top: Item, address: var): Item {
        if (!top || address.length === 0)
            return null;
        const wanted = address.join("/");
        return rules.findIn(top, child => rules.isControl(child) && rules.addressOf(child, top).join("/") === wanted);
    }

    // The first item under `item`, in the item tree's order, that `wanted` accepts; whatever is
    // hidden or disabled is passed over with all it holds.
    function findIn(item: Item, wanted: var): Item {
        if (!item)
            return null;
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible || !child.enabled)
                continue;
            if (wanted(child))
                return child;
            const inner = rules.findIn(child, wanted);
            if (inner)
                return inner;
        }
        return null;
    }

    // The first control under `item` that Tab stops at: a radio group is entered where its own
    // Tab stop is, at its chosen option.
    function firstControlIn(item: Item): Item {
        return rules.findIn(item, child => rules.isControl(child) && child.activeFocusOnTab);
    }

    // Where the focus starts in an overlay: its default answer (`isDefault`), so that Enter gives
    // it as a dialog's default button does, else its first control.
    function homeIn(item: Item): Item {
        const answer = rules.findIn(item, child => {
                const button = child as ButtonBehaviour;
                return button !== null && button.isDefault && rules.isControl(button);
            });
        return answer ?? rules.firstControlIn(item);
    }
}
