import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The focus time of the position's focus preset or A-B focus: its digits, each with an up and a
// down step that writes the whole time at once; the tens of seconds only where the lens's longest
// time reaches them.
ButtonFunctionSection {
    id: root

    required property int sw_id

    objectName: "focusTimeSection"
    title: qsTrId("ButtonSelect_FocusTime")
    compact: true

    FocusTimeEdit {
        id: edit

        sw_id: root.sw_id
    }

    Item {
        Layout.fillWidth: true
    }

    FocusTimeDigit {
        objectName: "tensDigit"
        Layout.margins: 10
        visible: edit.tensShown
        value: edit.tens
        place: qsTrId("Accessible_FocusTimeTens")
        onUpClicked: edit.raise(FocusTimeEdit.Tens)
        onDownClicked: edit.lower(FocusTimeEdit.Tens)
    }

    FocusTimeDigit {
        objectName: "unitsDigit"
        value: edit.units
        place: qsTrId("Accessible_FocusTimeUnits")
        onUpClicked: edit.raise(FocusTimeEdit.Units)
        onDownClicked: edit.lower(FocusTimeEdit.Units)
    }

    LabelText {
        Layout.margins: 10
        text: qsTrId(".")
        font.pixelSize: Theme.largeTitleSize
    }

    FocusTimeDigit {
        objectName: "tenthsDigit"
        value: edit.tenths
        place: qsTrId("Accessible_FocusTimeTenths")
        onUpClicked: edit.raise(FocusTimeEdit.Tenths)
        onDownClicked: edit.lower(FocusTimeEdit.Tenths)
    }

    LabelText {
        Layout.topMargin: 20
        Layout.bottomMargin: 20
        Layout.leftMargin: 10
        text: qsTrId(" [s]")
        font.pixelSize: Theme.titleSize
    }

    Item {
        Layout.fillWidth: true
    }
}
