import QtQuick
import Lens.Views.Controls

// One option of a ring popup's radio group. It shows as chosen while the model holds its value
// and changes nothing by itself: a click only reports the user's choice, so a value the model
// puts back (a refused write, Back) always shows.
RadioButton {
    checkable: false
    font.pixelSize: Theme.fontSize
}
