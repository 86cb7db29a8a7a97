import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// The second page of the button-function editor: the header of the position and its chosen
// function, the section in which the function's variant, focus time or AF-limit range is set, each
// written at once, then Back, which writes the values saved when the popup opened back and returns
// to the first page, and Return, which keeps everything and closes the popup. Screen readers
// hear it as a dialog named by the position, as the first page.
Item {
    id: root

    implicitWidth: column.width + 30
    implicitHeight: column.implicitHeight + 30
    Accessible.role: Accessible.Dialog
    Accessible.name: CustomSettingRows.title(App.popup.sw_id)
    Accessible.ignored: Layers.covered(root)

    // The section of the chosen function; an empty space where it has none.
    function sectionFor(section: int): Component {
        switch (section) {
        case ButtonFunctionPage.AfMfOperation:
            return afMfSection;
        case ButtonFunctionPage.RingOperation:
            return ringSection;
        case ButtonFunctionPage.FocusHold:
            return focusHoldSection;
        case ButtonFunctionPage.FocusTime:
            return focusTimeSection;
        case ButtonFunctionPage.AFLimit:
            return afLimitSection;
        default:
            return noSection;
        }
    }

    SettingPopupBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column

        x: 15
        y: 15
        width: 600

        ButtonFunctionHeaderView {
            Layout.fillWidth: true
            function_id: App.popup.select_bt_func_id
        }

        Loader {
            objectName: "section"
            Layout.fillWidth: true
            sourceComponent: root.sectionFor(ButtonFunctionPage.section)
        }

        SettingPopupButtons {
            Layout.fillWidth: true
            Layout.topMargin: 5
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            onBackClicked: App.popup.restoreFunctionSelect()
        }
    }

    Component {
        id: afMfSection

        ButtonFunctionOperationView {
            sw_id: App.popup.sw_id
            fid_for_click: ButtonFuncs.AFMF_SWITCH_CLICK
            fid_for_long_press: ButtonFuncs.AFMF_SWITCH_LONG_PRESS
        }
    }

    Component {
        id: ringSection

        ButtonFunctionOperationView {
            sw_id: App.popup.sw_id
            fid_for_click: ButtonFuncs.RING_SWITCH_CLICK
            fid_for_long_press: ButtonFuncs.RING_SWITCH_LONG_PRESS
        }
    }

    Component {
        id: focusHoldSection

        ButtonFunctionFocusHoldView {
            sw_id: App.popup.sw_id
            fid_for_lfn1: ButtonFuncs.FOCUS_HOLD
            fid_for_lfn2: ButtonFuncs.FOCUS_HOLD2
        }
    }

    Component {
        id: focusTimeSection

        ButtonFunctionFocusTimeView {
            sw_id: App.popup.sw_id
        }
    }

    // The AF-limit range above the AF-limit operation.
    Component {
        id: afLimitSection

        ColumnLayout {
            spacing: 0

            ButtonFunctionSection {
                objectName: "afLimitRangeRow"
                Layout.fillWidth: true
                title: qsTrId("ButtonSelect_AFLimitRange")

                AFLimitView {
                    Layout.fillWidth: true
                    Layout.margins: 10
                    sw_id: App.popup.sw_id
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            ButtonFunctionAFLimitOperationView {
                Layout.fillWidth: true
                sw_id: App.popup.sw_id
                fid_for_while_press: ButtonFuncs.AFLIMIT_WHILE_PRESS
                fid_for_while_release: ButtonFuncs.AFLIMIT_WHILE_RELEASE
                fid_for_click: ButtonFuncs.AFLIMIT_CLICK
                fid_for_long_press: ButtonFuncs.AFLIMIT_LONG_PRESS
            }
        }
    }

    Component {
        id: noSection

        Item {
            objectName: "noSection"
            implicitHeight: 60
        }
    }
}
