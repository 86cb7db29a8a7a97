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

    // The first shown and enabled button under `item` that Escape presses (`cancels`).
    function cancelButtonIn(item: Item): ButtonBehaviour {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            if (!child.visible || !child.enabled)
                continue;
            if (child instanceof ButtonBehaviour && child["cancels"] === true)
                return child as ButtonBehaviour;
            const inner = root.cancelButtonIn(child);
            if (inner)
                return inner;
        }
        return null;
    }

    // What lies beneath an overlay is disabled: the message's button, else the popup's.
    function pressCancel(): bool {
        const button = root.cancelButtonIn(messageLayer) ?? root.cancelButtonIn(popupLayer);
        if (!button)
            return false;
        button.clicked();
        return true;
    }

    // Escape reaches the root from whichever control has the focus, or from the root itself.
    focus: true
    Keys.onEscapePressed: event => event.accepted = root.pressCancel()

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

        objectName: "messageLayer"
        anchors.fill: parent
        active: root.message.show_message
        enabled: !messageLayer.coveredByOverlay
        // By address: the view is compiled only when it is first shown.
        source: active ? "MessageView.qml" : ""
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
