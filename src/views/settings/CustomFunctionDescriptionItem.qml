import QtQuick
import Lens.Views.Controls
import Lens.Views.Settings

// The entry of a button function, named by its plain label.
FunctionDescriptionItemView {
    id: root

    text: App.button_item.function_labels[root.function_id] ?? ""
    type: FunctionTypes.CUSTOM
}
