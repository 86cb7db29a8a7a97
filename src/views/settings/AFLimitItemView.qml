import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// One AF-limit preset: a picker for the near end, a dash, and a picker for the far end, or the
// infinity picture where the lens fixes the far end. Each choice keeps the ends in order and is
// written at once; the pickers show what the model holds, also after a refusal or Back.
RowLayout {
    id: root

    required property int aflim_id

    objectName: "afLimitRow_" + root.aflim_id
    spacing: 0

    AFLimitEdit {
        id: edit

        aflim_id: root.aflim_id
    }

    Item {
        Layout.fillWidth: true
        Layout.leftMargin: 20
    }

    ComboBox {
        objectName: "nearPicker"
        Layout.minimumWidth: 80
        Layout.rightMargin: 10
        model: edit.nearChoices
        currentIndex: edit.nearChoice
        subject: qsTrId("Accessible_AFLimitNear")
        onActivated: index => edit.chooseNear(index)
    }

    LabelText {
        Layout.rightMargin: 5
        text: qsTrId("-")
        font.pixelSize: Theme.captionSize
    }

    Image {
        objectName: "fixedFarEnd"
        Layout.preferredWidth: 16
        Layout.preferredHeight: 16
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        visible: edit.farFixed
        source: Theme.image("icon_INF")
        sourceSize.width: 16
        sourceSize.height: 16
    }

    ComboBox {
        objectName: "farPicker"
        Layout.minimumWidth: 80
        visible: !edit.farFixed
        model: edit.farChoices
        currentIndex: edit.farChoice
        subject: qsTrId("Accessible_AFLimitFar")
        onActivated: index => edit.chooseFar(index)
    }

    Item {
        Layout.fillWidth: true
        Layout.rightMargin: 20
    }
}
