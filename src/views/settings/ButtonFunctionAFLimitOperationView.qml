import QtQuick
import QtQuick.Layouts
import Lens.Views.Settings

// How the AF limit is worked: while the button is released, while it is pressed, by a click or by
// a long press; each only where the lens supports it (and the page offers it, -1 otherwise).
ButtonFunctionSection {
    id: root

    required property int sw_id
    required property int fid_for_while_press
    required property int fid_for_while_release
    required property int fid_for_click
    required property int fid_for_long_press

    objectName: "afLimitOperationSection"
    title: qsTrId("ButtonSelect_FSBOperationMethod")

    Column {
        Layout.margins: 10

        ButtonFunctionOption {
            objectName: "whileReleaseOption"
            needsSupport: true
            sw_id: root.sw_id
            code: root.fid_for_while_release
            text: qsTrId("ButtonSelect_LabelWhileRelease")
        }

        ButtonFunctionOption {
            objectName: "whilePressOption"
            needsSupport: true
            sw_id: root.sw_id
            code: root.fid_for_while_press
            text: qsTrId("ButtonSelect_LabelWhilePress")
        }

        ButtonFunctionOption {
            objectName: "clickOption"
            needsSupport: true
            sw_id: root.sw_id
            code: root.fid_for_click
            text: qsTrId("ButtonSelect_LabelAFLimitClick")
        }

        ButtonFunctionOption {
            objectName: "longPressOption"
            needsSupport: true
            sw_id: root.sw_id
            code: root.fid_for_long_press
            text: qsTrId("ButtonSelect_LabelAFLimitLongClick")
        }
    }

    Item {
        Layout.fillWidth: true
    }
}
