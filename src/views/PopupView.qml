import QtQuick
import Lens.Views.Controls
import Lens.Views.Settings

// The settings popups: a dimming layer over the window with the open popup centred on it,
// created anew whenever the popup or the editor's page changes.
Item {
    id: root

    // The popup view for the open popup and page; the dimming layer alone for none.
    function popupFor(id: int, page: int): Component {
        switch (id) {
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
