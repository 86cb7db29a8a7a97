import QtQuick
import Lens.Views.Controls

// A page of the main area. Screen readers hear its title as the focus moves into it, so that a
// new page says where the user is.
Item {
    id: page

    required property string title

    Accessible.role: Accessible.Pane
    Accessible.name: page.title
    Accessible.ignored: Layers.covered(page)
}
