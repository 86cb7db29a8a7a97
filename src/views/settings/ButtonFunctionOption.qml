import QtQuick
import Lens.Views.Controls
import Lens.Views.Settings

// An option of a section's radio picker: chosen while the position holds its function code.
// Choosing another gives the position its code, which the lens-setting model writes at once; the
// option changes nothing by itself, so a code the model puts back (a refused write, Back) shows.
RadioButton {
    id: root

    required property int sw_id
    required property int code
    // Offered only where the lens supports the code.
    property bool needsSupport: false

    visible: !root.needsSupport || support.supported
    checkable: false
    checked: App.lens_setting.bt_func[root.sw_id] === root.code
    onClicked: ButtonFunctionPage.chooseVariant(root.sw_id, root.code)

    ButtonFunctionSupport {
        id: support

        code: root.code
    }
}
