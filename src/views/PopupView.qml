import QtQuick
import Lens.Views.Controls
import Lens.Views.Settings

// The settings popups: a dimming layer over the window with the open popup centred on it,
// created anew whenever the popup or the editor's page changes. The editor's second page is a
// sub-page of its first: Back from it gives the focus to the row that opened it.
Item {
    id: root

    // The popup view for the open popup and page; the dimming layer alone for none.
    function popupFor(id: int, page: int): Component {
        switch (id) {
        case PopupIds.FunctionSelect:
            return page === 0 ? functionSelectPage1 : page === 1 ? functionSelectPage2 : null;
        case PopupIds.RingDirection:
            return ringDirectionPopup;
        case PopupIds.RingResponse:
            return ringResponsePopup;
        case PopupIds.AdjustmentPinto:
            return adjustmentPopup;
        default:
            return null;
        }
    }

    Connections {
        target: App.popup

        function onPage_indexChanged() {
            FocusRules.subPageShown(App.popup.page_index !== 0);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.messageBackground

        InputBlocker {
            anchors.fill: parent
        }
    }

    Loader {
        id: popupLoader

        anchors.centerIn: parent
        sourceComponent: root.popupFor(App.popup.popup_id, App.popup.page_index)
    }

    Component {
        id: functionSelectPage1

        ButtonFunctionSelectPage1View {
        }
    }

    Component {
        id: functionSelectPage2

        ButtonFunctionSelectPage2View {
        }
    }

    Component {
        id: ringDirectionPopup

        RingDirectionSelectView {
        }
    }

    Component {
        id: ringResponsePopup

        RingResponseSelectView {
        }
    }

    Component {
        id: adjustmentPopup

        AdjustmentPintoSelectView {
        }
    }
}
