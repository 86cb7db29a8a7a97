import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The closing buttons of the setting popups, side by side in the middle: Back, whose action is
// the popup's own (also on Escape), and Return, which keeps what was written and closes the popup.
RowLayout {
    id: root

    property real buttonMinWidth: 80

    signal backClicked

    spacing: 0

    Item {
        Layout.fillWidth: true
    }

    CustomButtonStyle {
        objectName: "backButton"
        Layout.margins: 5
        base_alpha: 1.0
        labelMinWidth: root.buttonMinWidth
        text: qsTrId("ButtonSelect_Back")
        cancels: true
        onClicked: root.backClicked()
    }

    PrimaryButtonStyle {
        objectName: "popupReturnButton"
        Layout.margins: 5
        base_alpha: 0.9
        labelMinWidth: root.buttonMinWidth
        text: qsTrId("Common_Return")
        onClicked: SettingPopupActions.keep()
    }

    Item {
        Layout.fillWidth: true
    }
}
