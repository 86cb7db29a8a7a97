import QtQuick
import QtQuick.Layouts
import Lens.Views.Settings

// Which of the camera's two focus-hold buttons the position stands for: "L-Fn" or "L-Fn2".
ButtonFunctionSection {
    id: root

    required property int sw_id
    required property int fid_for_lfn1
    required property int fid_for_lfn2

    objectName: "focusHoldSection"
    title: qsTrId("ButtonSelect_ButtonSelect")

    Column {
        Layout.margins: 10

        ButtonFunctionOption {
            objectName: "lfn1Option"
            sw_id: root.sw_id
            code: root.fid_for_lfn1
            text: qsTrId("L-Fn")
        }

        ButtonFunctionOption {
            objectName: "lfn2Option"
            sw_id: root.sw_id
            code: root.fid_for_lfn2
            text: qsTrId("L-Fn2")
        }
    }

    Item {
        Layout.fillWidth: true
    }
}
