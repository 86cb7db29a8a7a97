import QtQuick

// Takes every click, wheel turn and hover over its area, so that nothing beneath an overlay
// reacts while the overlay is up.
MouseArea {
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true
    onWheel: wheel => wheel.accepted = true
}
