import QtQuick
import Lens.Views.Controls

// The Return button of the focus-ring and AF fine-adjustment pages: back to the home page.
CustomButtonStyle {
    objectName: "returnButton"
    base_alpha: 1.0
    iconSource: Theme.image("icon_prev")
    text: qsTrId("Common_Return")
    onClicked: App.selected_menu = MenuIds.HOME
}
