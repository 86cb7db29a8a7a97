import QtQuick
import Lens.Views.Controls

// A text a user reads: shown as it stands, in the default font and colour, and in the accessible
// tree with its text, so that a screen reader reads it too. As a paragraph: Qt Quick reports
// every static text as focusable, though Tab never stops on one. An empty text is left out.
Text {
    id: label

    // The text is part of the name that an item around it gives screen readers (a row's, a
    // message's, a dialog's title), which read it there and not once more here.
    property bool partOfName: false

    textFormat: Text.PlainText
    font.pixelSize: Theme.fontSize
    color: Theme.primaryLabel
    Accessible.role: Accessible.Paragraph
    Accessible.name: label.text
    Accessible.ignored: label.partOfName || label.text === "" || Layers.covered(label)
}
