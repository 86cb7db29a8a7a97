import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views

// The window's layers, back to front: the background, the content column (side menu, main area,
// footer), the header, then, each only while it is wanted, the popup, the lock layer, the message
// panel and the start page. Nothing beneath an overlay takes any input while the overlay is up,
// neither the pointer nor the Tab key, and it leaves the accessible tree: each layer says when an
// overlay covers it (`coveredByOverlay`). Escape presses the cancelling button of the message or
// the popup on top, whichever control has the keyboard focus.
// The keyboard focus always rests on a control the user sees: on a new page its first control, in
// an overlay that opens its default answer or first control, and when the overlay closes the
// control it was opened from, or the first control of what lies on top where that one is gone.
// A control that is hidden while it has the focus hands it on the same way. Where the window
// shows no control (a firmware update running) the focus rests on none until one appears.
FocusScope {
    id: root

    readonly property MessageViewModel message: App.message
    readonly property PopupViewModel popup: App.popup
    // Read once, when the window's content is built.
    property bool showStartPage: StartPagePreference.isStartPageWanted()
    readonly property bool contentBlurred: root.showStartPage || root.popup.show_popup || root.message.show_message
    // From the Yes of a lens removal until its port is closed.
    readonly property bool removing: LensRemoval.removing
    readonly property bool messageOrAbove: root.message.show_message || root.showStartPage || root.removing
    readonly property bool lockOrAbove: App.lock || root.messageOrAbove
    readonly property bool popupOrAbove: root.popup.show_popup || root.lockOrAbove
    // The lock of a write or a lens removal holds every key, with no overlay above it to take them.
    readonly property bool keysHeld: (App.lock || root.removing) && !root.message.show_message && !root.showStartPage
    readonly property Item focusItem: root.Window.activeFocusItem
    // The control that had the focus last: an overlay that opens keeps it as its opener. One
    // hidden with the focus stays it (a Connect button while the lens connects), so that a
    // message that follows gives the focus back to it.
    property Item lastControl: null
    // Where it stood (FocusRules.addressOf), also once it is gone with what it opened.
    property var lastControlAddress: []
    property bool keepLastControl: false
    // The opener of the overlay that closed last, until the focus has gone back to it.
    property Item returnTo: null
    // A page was shown since the focus last settled: it takes the focus unless an overlay covers it.
    property bool newPage: false
    // The control that opened the sub-page shown, and where it is (FocusRules.addressOf), for
    // Back: the content it stood in may have been built anew meanwhile (the editor's first page).
    property Item subPageOpener: null
    property var subPageOpenerAddress: []
    // Where the opener of the sub-page that closed last stood, until the focus has gone back to it.
    property var returnAddress: []
    // Where the focus went in place of a new page that had no control yet, while it stays there.
    property Item standIn: null

    // The first shown and enabled button under `item` that Escape presses (`cancels`).
    function cancelButtonIn(item: Item): ButtonBehaviour {
        return FocusRules.findIn(item, child => {
                const button = child as ButtonBehaviour;
                return button !== null && button.cancels;
            }) as ButtonBehaviour;
    }

    // What lies beneath an overlay is disabled: the message's button, else the popup's.
    function pressCancel(): bool {
        const button = root.cancelButtonIn(messageLayer) ?? root.cancelButtonIn(popupLayer);
        if (!button)
            return false;
        button.clicked();
        return true;
    }

    // Where the focus goes when it rests on no control: into the start page, the message or the
    // popup on top, or onto the page (else the side menu, else the header).
    function homeOnTop(): Item {
        if (root.showStartPage)
            return FocusRules.homeIn(startPage);
        if (root.message.show_message)
            return FocusRules.homeIn(messageLayer);
        if (root.popup.show_popup)
            return FocusRules.homeIn(popupLayer);
        return FocusRules.firstControlIn(mainArea) ?? FocusRules.firstControlIn(content) ?? FocusRules.firstControlIn(header);
    }

    function isInside(item: Item, ancestor: Item): bool {
        for (let it = item; it; it = it.parent)
            if (it === ancestor)
                return true;
        return false;
    }

    // Run once the bindings of the change that called for it have settled. A window in the
    // background has no focus item: what held the focus gets it back when the window is active.
    // While the keys are held nothing can take the focus: it settles when they are let go. A
    // picker's open list holds the focus outside the window's layers, and keeps it.
    function settleFocus() {
        const item = root.focusItem;
        if (!root.Window.active || root.keysHeld || (item && !root.isInside(item, root) && !root.isInside(root, item)))
            return;
        const newPage = root.newPage;
        root.newPage = false;
        const back = FocusRules.isControl(root.returnTo) ? root.returnTo : FocusRules.findAt(root, root.returnAddress);
        root.returnTo = null;
        root.returnAddress = [];
        const pageWanted = newPage && !root.popupOrAbove;
        const page = pageWanted ? FocusRules.firstControlIn(mainArea) : null;
        const target = back ?? page ?? (FocusRules.isControl(item) ? item : root.homeOnTop());
        if (pageWanted && !back && !page)
            root.standIn = target;
        if (target && target !== item) {
            root.keepLastControl = item !== null && item.activeFocusOnTab && !item.visible;
            target.forceActiveFocus(Qt.OtherFocusReason);
            root.keepLastControl = false;
        } else if (!target) {
            noControl.forceActiveFocus(Qt.OtherFocusReason);
        }
    }

    function settleFocusLater() {
        settleTimer.restart();
    }

    // A page, or what a page shows in place of its content: its first control takes the focus.
    function pageShown() {
        root.newPage = true;
        root.settleFocusLater();
    }

    // A main page shown: whatever sub-page there was is gone with it.
    function mainPageShown() {
        root.forgetSubPage();
        root.pageShown();
    }

    function forgetSubPage() {
        root.subPageOpener = null;
        root.subPageOpenerAddress = [];
    }

    // An overlay opened or closed: `layer` keeps the control it was opened from. When it closes
    // that control is the last one again, also for an overlay that follows at once (the answer to
    // a question). The popup takes the editor's sub-page with it.
    function overlayChanged(layer: Item, shown: bool) {
        if (layer === popupLayer)
            root.forgetSubPage();
        if (shown) {
            layer["opener"] = root.lastControl;
        } else {
            root.returnTo = layer["opener"];
            root.lastControl = root.returnTo;
            root.lastControlAddress = FocusRules.addressOf(root.returnTo, root);
        }
        root.settleFocusLater();
    }

    // Escape reaches the root from whichever control has the focus, or from the root itself.
    focus: true
    Keys.onEscapePressed: event => event.accepted = root.pressCancel()
    onKeysHeldChanged: root.settleFocusLater()
    onFocusItemChanged: {
        if (root.focusItem !== root.standIn)
            root.standIn = null;
        if (!root.keepLastControl && FocusRules.isControl(root.focusItem) && root.isInside(root.focusItem, root)) {
            root.lastControl = root.focusItem;
            root.lastControlAddress = FocusRules.addressOf(root.focusItem, root);
        }
        root.settleFocusLater();
    }
    Component.onCompleted: root.settleFocusLater()

    // After the change that called for it, in the next turn of the event loop.
    Timer {
        id: settleTimer

        interval: 0
        onTriggered: root.settleFocus()
    }

    Connections {
        target: FocusRules

        function onPageContentReplaced() {
            root.pageShown();
        }

        function onPageControlsShown() {
            if (root.standIn && root.focusItem === root.standIn)
                root.pageShown();
        }

        function onSubPageOpened() {
            root.subPageOpener = root.lastControl;
            root.subPageOpenerAddress = root.lastControlAddress;
            root.pageShown();
        }

        function onSubPageClosed() {
            if (root.subPageOpenerAddress.length === 0)
                return;
            root.returnTo = root.subPageOpener;
            root.returnAddress = root.subPageOpenerAddress;
            root.forgetSubPage();
            root.settleFocusLater();
        }
    }

    // Space, Enter, Return and Escape act on the control they were pressed on alone.
    KeyStrokeGuard {
        window: root.Window.window
    }

    // The focus frame shows after a key, not after a click.
    LastInput {
        id: lastInput

        window: root.Window.window
    }

    Binding {
        target: FocusRules
        property: "framesShown"
        value: lastInput.keyboard
    }

    // Where the focus rests while no control shows, so that it is on no hidden one; the keys that
    // reach it go on to the root.
    Item {
        id: noControl

        objectName: "noControl"
    }

    Connections {
        target: root.focusItem
        ignoreUnknownSignals: true

        function onVisibleChanged() {
            root.settleFocusLater();
        }

        function onActiveFocusOnTabChanged() {
            root.settleFocusLater();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.primaryBackground
    }

    Image {
        anchors.fill: parent
        source: Theme.image("image_back")
        fillMode: Image.Tile
    }

    Item {
        id: content

        readonly property bool coveredByOverlay: root.popupOrAbove

        objectName: "contentColumn"
        anchors.fill: parent
        enabled: !content.coveredByOverlay
        layer.enabled: SceneEffects.available && root.contentBlurred
        layer.effect: BlurEffect {
            radius: 2
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 50
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    objectName: "middleBand"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 1200)
                    height: parent.height
                    color: Theme.menuAreaBackground
                    layer.enabled: SceneEffects.available
                    layer.effect: ShadowEffect {
                        color: Qt.rgba(0, 0, 0, 0.5)
                        radius: 5
                    }

                    RowLayout {
                        anchors.fill: parent
                        spacing: 8

                        SideView {
                            Layout.fillHeight: true
                            visible: App.show_menu
                        }

                        Item {
                            id: mainArea

                            objectName: "mainArea"
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 10
                                color: Theme.mainAreaBackground
                                layer.enabled: SceneEffects.available
                                layer.effect: ShadowEffect {
                                    color: Theme.messageBackground
                                    radius: 1
                                }

                                MainView {
                                    anchors.fill: parent
                                    onPageShown: root.mainPageShown()
                                }
                            }
                        }
                    }
                }
            }

            FooterView {
                Layout.fillWidth: true
            }
        }
    }

    HeaderView {
        id: header

        readonly property bool coveredByOverlay: root.popupOrAbove

        width: parent.width
        enabled: !header.coveredByOverlay
    }

    Loader {
        id: popupLayer

        readonly property bool coveredByOverlay: root.lockOrAbove
        property Item opener: null

        objectName: "popupLayer"
        anchors.fill: parent
        active: root.popup.show_popup
        enabled: !popupLayer.coveredByOverlay
        layer.enabled: SceneEffects.available && root.message.show_message
        layer.effect: BlurEffect {
            radius: 2
        }
        // By address: the view is compiled only when it is first shown.
        source: active ? "PopupView.qml" : ""
        onActiveChanged: root.overlayChanged(popupLayer, popupLayer.active)
    }

    Rectangle {
        objectName: "lockLayer"
        anchors.fill: parent
        visible: App.lock
        color: Theme.lockColor

        InputBlocker {
            anchors.fill: parent
        }
    }

    Loader {
        id: messageLayer

        readonly property bool coveredByOverlay: root.showStartPage
        property Item opener: null

        objectName: "messageLayer"
        anchors.fill: parent
        active: root.message.show_message
        enabled: !messageLayer.coveredByOverlay
        // By address: the view is compiled only when it is first shown.
        source: active ? "MessageView.qml" : ""
        onActiveChanged: root.overlayChanged(messageLayer, messageLayer.active)
    }

    Loader {
        id: startPage

        objectName: "startPageLayer"
        anchors.fill: parent
        active: root.showStartPage
        // By address: the view is compiled only when it is first shown.
        source: active ? "StartPageView.qml" : ""

        Connections {
            target: startPage.item
            ignoreUnknownSignals: true

            function onStarted() {
                root.showStartPage = false;
            }
        }
    }

    InputBlocker {
        objectName: "removalBlocker"
        anchors.fill: parent
        visible: root.removing
    }
}
