import QtQuick
import QtTest
import Lens.Views.Controls
import Lens.Test

// A test of the button-function editor, opened as a user opens it: the Change button of a
// position's row on the custom setting page of a lens with a three-position custom switch.
ScreenTestCase {
    id: testCase

    // Every function the editor offers, and the buttons' two named variants.
    readonly property var allFunctions: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 22, 23]

    // The editor of `position` on a lens described by `lens` (added to a lens that supports every
    // function), whose settings are `settings`.
    function openEditor(position, settings, lens) {
        const fields = {
            "settingSupport": position === 0 ? 0x01 : 0x02,
            "buttonFunctions": testCase.allFunctions
        };
        for (const key in lens ?? {})
            fields[key] = lens[key];
        const root = startWith(fields, settings, MenuIds.CSW_CBT_SETTING);
        clickItem(find(page(root), "positionRow_" + position), "changeButton");
        tryCompare(App.popup, "show_popup", true);
        return root;
    }

    // Settings whose position `position` holds `code`, the others their usual functions.
    function holding(position, code, more) {
        const functions = [5, 5, 8, 9];
        functions[position] = code;
        const settings = {
            "buttonFunctions": functions
        };
        for (const key in more ?? {})
            settings[key] = more[key];
        return settings;
    }

    // Select on the first page's row of `code`.
    function select(root, code) {
        clickItem(find(popup(root), "functionRow_" + code), "selectButton");
    }

    // The editor of `position` on its second page, reached by the row of `code` that stands for
    // the function the position holds.
    function openSecondPage(position, code, settings, lens) {
        const root = openEditor(position, settings, lens);
        select(root, code);
        tryCompare(App.popup, "page_index", 1);
        return root;
    }

    // The rows of the first page, top to bottom, by their codes.
    function rowsShown(root) {
        waitForRendering(popup(root));
        return visibleNamed(popup(root), "functionRow_").map(name => Number(name.substring("functionRow_".length)));
    }

    // Chooses entry `index` of a picker as a user does: open its list, click the entry.
    function choose(picker, index) {
        verify(picker.visible);
        mouseClick(picker);
        tryCompare(picker.popup, "opened", true);
        const list = picker.popup.contentItem;
        list.positionViewAtIndex(index, ListView.Contain);
        const entry = list.itemAtIndex(index);
        verify(entry, "entry " + index);
        mouseClick(entry);
        tryCompare(picker.popup, "visible", false);
    }
}
