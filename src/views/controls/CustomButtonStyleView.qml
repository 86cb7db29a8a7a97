import QtQuick
import Lens.Views.Controls

// What the four button styles share: the caller's label (a text, a picture, both, or an arrow),
// a minimum width, a padding, a foreground colour and a label shadow, then a fill and a square
// border that turns to the accent colour while the pointer is over the button, then a shadow of
// the whole button. The pressed and the enabled state change nothing in the drawing.
ButtonBehaviour {
    id: control

    // The base opacity of the fill, for the styles that fill with a colour.
    property real base_alpha: 1.0
    readonly property bool isOverButton: control.hovered

    // The label: `text` and `iconSource`, or one of the arrows ("left", "right", "up", "down").
    property string iconSource: ""
    property real iconSize: 16
    property string arrow: ""
    property real labelMinWidth: 20
    property real labelWidth: -1
    property real labelMinHeight: 0
    property real padding: 5

    property color foreground: Theme.primaryLabel
    // The label's shadow: none, dark (on the accent fill) or light (on the gradient).
    property int labelShadow: CustomButtonStyleView.LightShadow
    property color restingBorder: "gray"
    property bool buttonShadow: true
    // The fill: the shared gradient, or `fillColor` at `fillOpacity`.
    property bool gradientFill: false
    property color fillColor: "transparent"
    property real fillOpacity: 1

    enum LabelShadow {
        NoShadow,
        DarkShadow,
        LightShadow
    }

    font.pixelSize: Theme.fontSize
    implicitWidth: label.implicitWidth + 2 * control.padding
    implicitHeight: label.implicitHeight + 2 * control.padding

    // The drawing, in a layer of its own for the shadow: the focus frame around it stays outside
    // the layer, which would cut it off.
    Item {
        id: face

        anchors.fill: parent
        layer.enabled: control.buttonShadow && SceneEffects.available
        layer.effect: ShadowEffect {
            color: "gray"
            radius: 2
            horizontalOffset: -1
            verticalOffset: 1
        }

        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            visible: !control.gradientFill
            color: control.fillColor
            opacity: control.fillOpacity
        }

        Loader {
            anchors.fill: parent
            active: control.gradientFill
            sourceComponent: ButtonBackgroundGradient {
            }
        }

        Rectangle {
            objectName: "border"
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: control.isOverButton ? Theme.accent : control.restingBorder
        }

        ButtonLabel {
            id: label

            anchors.fill: parent
            anchors.margins: control.padding
            text: control.text
            font: control.font
            foreground: control.foreground
            iconSource: control.iconSource
            iconSize: control.iconSize
            arrow: control.arrow
            minWidth: control.labelMinWidth
            fixedWidth: control.labelWidth
            minHeight: control.labelMinHeight
            layer.enabled: control.labelShadow !== CustomButtonStyleView.NoShadow && SceneEffects.available
            layer.effect: control.labelShadow === CustomButtonStyleView.DarkShadow ? darkShadow : lightShadow
        }
    }

    Component {
        id: darkShadow

        ShadowEffect {
            color: Qt.rgba(0, 0, 0, 0.8)
            radius: 2
            horizontalOffset: -1
            verticalOffset: 1
        }
    }

    Component {
        id: lightShadow

        ShadowEffect {
            color: Theme.primaryBackground
            radius: 2
            horizontalOffset: -1
            verticalOffset: 1
        }
    }
}
