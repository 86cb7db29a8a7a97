import QtQuick
import Lens.Views.Controls

// A text of the setting screens, in the default font and colour, shown as it stands.
Text {
    textFormat: Text.PlainText
    font.pixelSize: Theme.fontSize
    color: Theme.primaryLabel
}
