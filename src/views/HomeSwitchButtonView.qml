import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings
import Lens.Views

// The home tile of the custom switch: the current function of each of its positions, each row
// one text for screen readers.
HomeTile {
    id: root

    required property int positions

    objectName: "switchTile"
    titleKey: "Home_SwitchSetting"
    image: "image_switch_3type"
    menu: MenuIds.CSW_CBT_SETTING
    rowSpacing: 0

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 5
        Layout.bottomMargin: 5
        spacing: 0

        Repeater {
            model: root.positions

            RowLayout {
                id: row

                required property int index
                readonly property int position: row.index + 1

                objectName: "switchRow_" + row.position
                Layout.fillWidth: true
                spacing: 0
                Accessible.role: Accessible.Paragraph
                Accessible.name: qsTrId("Accessible_SettingRow").arg(title.text).arg(current.text)
                Accessible.ignored: Layers.covered(row)

                LabelText {
                    id: title

                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 5
                    text: CustomSettingRows.title(row.position)
                    partOfName: true
                }

                LabelText {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 5
                    text: ":"
                    partOfName: true
                }

                ReferenceButtonItemView {
                    id: current

                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    sw_id: row.position
                    partOfName: true
                }
            }
        }
    }
}
