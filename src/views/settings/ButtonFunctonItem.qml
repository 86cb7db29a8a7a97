import QtQuick
import Lens.Views.Controls
import Lens.Views.Settings

// One entry of the editor's first page, for a row the lens offers: the row of a function family,
// named by the plain label of the row's own code.
ButtonFunctionItemView {
    id: root

    text: App.button_item.function_labels[root.function_id] ?? ""
}
