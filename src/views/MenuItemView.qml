import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Lens.Views.Controls
import Lens.Views

// One row of the side menu: its picture and label, the corner mark while its page is shown and
// the "NEW" band when something newer exists. A click, or Space or Enter while it has the keyboard
// focus, selects its page, whatever is shown. Up and Down move the focus to the row above or
// below, Home and End to the first or the last row.
ButtonBehaviour {
    id: root

    required property int menuId
    required property string labelKey
    required property string iconSelected
    required property string iconUnselected
    required property bool isNew
    readonly property bool selected: App.selected_menu === root.menuId

    // Moves the focus to the row `pick` chooses among the rows shown, from their list and this
    // row's place in it.
    function focusRow(pick: var) {
        const rows = FocusRules.groupOf(root, item => (item as MenuItemView) !== null);
        const row = pick(rows, rows.indexOf(root)) as MenuItemView;
        if (row)
            row.forceActiveFocus(Qt.TabFocusReason);
    }

    objectName: "menuRow_" + root.menuId
    implicitHeight: 52
    text: qsTrId(root.labelKey)
    // Inside the row: the rows touch, and the next would cover a frame outside.
    focusOutset: -1
    Accessible.role: Accessible.MenuItem
    Accessible.selectable: true
    Accessible.selected: root.selected
    Keys.onUpPressed: root.focusRow((rows, at) => rows[at - 1])
    Keys.onDownPressed: root.focusRow((rows, at) => rows[at + 1])
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home)
            root.focusRow(rows => rows[0]);
        else if (event.key === Qt.Key_End)
            root.focusRow(rows => rows[rows.length - 1]);
        else
            return;
        event.accepted = true;
    }
    onClicked: App.selected_menu = root.menuId

    Rectangle {
        anchors.fill: parent
        color: root.selected ? Theme.selectedBackground : Theme.hoverBackground
        opacity: root.selected ? 1.0 : (root.hovered ? 0.2 : 0)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 5

        Image {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.margins: 5
            source: Theme.image(root.selected ? root.iconSelected : root.iconUnselected)
            fillMode: Image.Pad
            opacity: root.selected ? 1.0 : 0.8
        }

        Text {
            Layout.fillWidth: true
            Layout.rightMargin: 5
            text: root.text
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontSize
            color: Theme.primaryLabel
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        Item {
            Layout.preferredWidth: 32
            Layout.fillHeight: true

            // Made only while shown: most rows show neither.
            Loader {
                objectName: "cornerMark"
                x: 16
                active: root.selected
                visible: active
                sourceComponent: cornerMark
            }

            Loader {
                objectName: "newBand"
                anchors.fill: parent
                active: root.isNew
                visible: active
                sourceComponent: newBand
            }
        }
    }

    Component {
        id: cornerMark

        Shape {
            width: 16
            height: 16
            antialiasing: true
            layer.enabled: SceneEffects.available
            layer.samples: 4
            layer.effect: ShadowEffect {
                color: Qt.rgba(0, 0, 0, 0.5)
                radius: 1
                horizontalOffset: -1
                verticalOffset: 1
            }

            ShapePath {
                fillRule: ShapePath.WindingFill
                fillColor: Theme.accent
                strokeColor: "transparent"
                startX: 0
                startY: 0

                PathLine {
                    x: 16
                    y: 0
                }
                PathLine {
                    x: 16
                    y: 16
                }
                PathLine {
                    x: 0
                    y: 0
                }
            }
        }
    }

    Component {
        id: newBand

        Item {

            Shape {
                width: 32
                height: 32
                antialiasing: true
                layer.enabled: SceneEffects.available
                layer.samples: 4
                layer.effect: ShadowEffect {
                    color: Qt.rgba(Theme.primaryForeground.r, Theme.primaryForeground.g, Theme.primaryForeground.b, 0.3)
                    radius: 3
                }

                ShapePath {
                    fillRule: ShapePath.WindingFill
                    fillColor: Theme.errorRed
                    strokeColor: "transparent"
                    startX: 0
                    startY: 0

                    PathLine {
                        x: 16
                        y: 0
                    }
                    PathLine {
                        x: 32
                        y: 16
                    }
                    PathLine {
                        x: 32
                        y: 32
                    }
                    PathLine {
                        x: 0
                        y: 0
                    }
                }
            }

            LabelText {
                x: 16 - width / 2 + 3
                y: 12 - height / 2
                text: qsTrId("NEW")
                font.pixelSize: 10
                font.bold: true
                color: "white"
                rotation: 45
                layer.enabled: SceneEffects.available
                layer.effect: ShadowEffect {
                    radius: 2
                    horizontalOffset: 1
                    verticalOffset: 1
                }
            }
        }
    }
}
