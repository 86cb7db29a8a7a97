import QtQuick
import Lens.Views.Controls
import Lens.Views.Settings

// The entry of the AF fine adjustment.
FunctionDescriptionItemView {
    text: App.adjust_item.function_labels[0] ?? ""
    type: FunctionTypes.ADJUST
}
