import QtQuick
import QtQuick.Layouts

// A row of the connection page's drawings at their own size; where the panel leaves it less
// width, the row is drawn smaller as a whole, its proportions kept. It never grows beyond its own
// size, so that the spacers beside it take the rest.
Item {
    id: root

    default property alias drawings: row.data
    readonly property real fit: row.implicitWidth > 0 ? Math.min(1, root.width / row.implicitWidth) : 1

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight * root.fit
    Layout.fillWidth: true
    Layout.maximumWidth: row.implicitWidth

    RowLayout {
        id: row

        width: implicitWidth
        height: implicitHeight
        spacing: 0
        scale: root.fit
        transformOrigin: Item.TopLeft
    }
}
