import QtQuick
import Lens.Views.Controls
import Lens.Views

// The connection page: the three procedures before a lens is connected, the busy indicator while
// the application model connects.
PagePane {
    id: root

    title: qsTrId("Menu_Connect")

    ScrollView {
        id: scroll

        anchors.fill: parent
        visible: App.connect_state === ConnectStates.NOT_CONNECT

        ConnectViewContent {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(scroll.availableWidth, 580)
        }
    }

    Loader {
        anchors.fill: parent
        active: App.connect_state === ConnectStates.CONNECTING
        sourceComponent: LoadingView {
        }
    }
}
