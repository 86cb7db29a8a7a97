import QtQuick
import Lens.Views.Controls
import Lens.Views.Settings

// The entry of a focus-ring setting.
FunctionDescriptionItemView {
    id: root

    text: App.ring_item.function_labels[root.function_id] ?? ""
    type: FunctionTypes.RING
}
