import QtQuick
import QtQuick.Layouts
import Lens.Views.Settings

// How the AF/MF switch or the focus-ring switch is worked: by a click or by a long press.
ButtonFunctionSection {
    id: root

    required property int sw_id
    required property int fid_for_click
    required property int fid_for_long_press

    objectName: "operationSection"
    title: qsTrId("ButtonSelect_OperationMethod")

    Column {
        Layout.margins: 10

        ButtonFunctionOption {
            objectName: "clickOption"
            sw_id: root.sw_id
            code: root.fid_for_click
            text: qsTrId("ButtonSelect_LabelClick")
        }

        ButtonFunctionOption {
            objectName: "longPressOption"
            sw_id: root.sw_id
            code: root.fid_for_long_press
            text: qsTrId("ButtonSelect_LabelLongClick")
        }
    }

    Item {
        Layout.fillWidth: true
    }
}
