import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls

// The answers of the message panel: No and Yes for a question, OK for anything else. Each hides
// the panel before its action runs. The focus starts on Yes or OK, so that Enter gives it; Escape
// presses No, or OK, as a dialog's Escape does.
RowLayout {
    id: root

    required property MessageViewModel message
    readonly property bool question: root.message.button_mode === MessageTypes.YES_NO

    CustomButtonStyle {
        objectName: "noButton"
        visible: root.question
        base_alpha: 1.0
        labelMinWidth: 80
        text: qsTrId("Common_No")
        cancels: true
        onClicked: root.message.answerNo()
    }

    PrimaryButtonStyle {
        objectName: "yesButton"
        visible: root.question
        base_alpha: 0.9
        labelMinWidth: 80
        text: qsTrId("Common_Yes")
        isDefault: true
        onClicked: root.message.answerYes()
    }

    PrimaryButtonStyle {
        objectName: "okButton"
        visible: !root.question
        base_alpha: 0.9
        labelMinWidth: 80
        text: qsTrId("Common_Ok")
        cancels: true
        isDefault: true
        onClicked: root.message.answerOk()
    }
}
