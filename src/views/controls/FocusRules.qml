pragma Singleton
import QtQuick

// Where the keyboard focus may rest and where it goes when a page or an overlay opens: always on
// a control the user sees. The item tree's order is the Tab order.
QtObject {
    id: rules

    // A page shows other content in place of what it showed (the firmware page's update and its
    // end): the window treats it as a new page.
    signal pageContentReplaced

    // A control that Tab stops at, shown and enabled.
    function isControl(item: Item): bool {
        return item !== null && item.activeFocusOnTab && item.visible && item.enabled;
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

    // The first control under `item`. A radio group (the radio buttons beside each other in one
    // parent) is entered at its chosen option.
    function firstControlIn(item: Item): Item {
        const first = rules.findIn(item, child => rules.isControl(child));
        const radio = first as RadioButton;
        if (!radio)
            return first;
        const options = radio.parent.children;
        for (let i = 0; i < options.length; ++i) {
            const option = options[i] as RadioButton;
            if (option && option.checked && rules.isControl(option))
                return option;
        }
        return radio;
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
