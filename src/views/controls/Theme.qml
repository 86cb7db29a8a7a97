pragma Singleton
import QtQuick

// The window's colours, sizes and pictures, by their asset names. The palette follows the
// system's: dark when its window colour is dark.
QtObject {
    id: theme

    readonly property SystemPalette system: SystemPalette {
        colorGroup: SystemPalette.Active
    }
    readonly property bool dark: theme.system.window.hslLightness < 0.5

    // The system accent colour and the primary label colour.
    readonly property color accent: theme.system.highlight
    readonly property color primaryLabel: theme.system.windowText

    readonly property color primaryBackground: theme.dark ? "#2b2c30" : "#f6f6f8"
    readonly property color primaryForeground: theme.dark ? "#eeeef0" : "#202124"
    readonly property color mainAreaBackground: theme.dark ? "#1f2023" : "#ffffff"
    readonly property color menuAreaBackground: theme.dark ? "#26272b" : "#e8e9ed"
    readonly property color headerBackground: theme.dark ? "#383a40" : "#dfe3ea"
    readonly property color connectViewBackground: theme.dark ? "#2d2e33" : "#f9f9fb"
    readonly property color selectedBackground: theme.dark ? "#34465e" : "#d5e3f6"
    readonly property color hoverBackground: theme.dark ? "#b8bcc6" : "#7d828c"
    readonly property color messageBackground: theme.dark ? "#99000000" : "#66000000"
    readonly property color lockColor: theme.dark ? "#55000000" : "#33000000"
    readonly property color popupShadowBackground: "#66000000"
    readonly property color buttonBackgroundSide: theme.dark ? "#3b3d43" : "#d9dbe0"
    readonly property color buttonBackgroundCenter: theme.dark ? "#50535a" : "#fcfcfd"
    readonly property color errorRed: "#e0312b"
    readonly property color linkBlue: theme.dark ? "#6ea8ff" : "#1a5fd0"
    // Black notes, kept legible on the dark palette.
    readonly property color noteText: theme.dark ? theme.primaryLabel : "black"

    readonly property int fontSize: 13
    readonly property int largeTitleSize: 26
    readonly property int titleSize: 22
    readonly property int headlineSize: 16
    readonly property int captionSize: 11
    // The frame around the control that has the keyboard focus, in the accent colour.
    readonly property int focusFrameWidth: 2

    // The picture of an asset name ("icon_error", "image_back").
    function image(name: string): string {
        return "qrc:/assets/" + name + ".svg";
    }
}
