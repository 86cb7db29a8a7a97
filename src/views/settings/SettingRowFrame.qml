import QtQuick
import QtQuick.Layouts
import Lens.Views.Controls
import Lens.Views.Settings

// A row of the focus-ring and AF fine-adjustment pages: the setting's name, its Change button and
// its current value, on the primary background. A long name or label wraps and makes the row taller.
Rectangle {
    id: root

    required property string title
    // Extra room at either side of the Change label.
    property real changeLabelPadding: 0
    property real valueSpacing: 0
    // The value part, after the Change button.
    default property alias value: valueBox.data

    signal changeClicked

    implicitHeight: row.implicitHeight
    color: Theme.primaryBackground

    TextMetrics {
        id: changeMetrics

        font.pixelSize: Theme.fontSize
        text: qsTrId("Common_Change")
    }

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0

        LabelText {
            objectName: "rowTitle"
            Layout.preferredWidth: 140
            Layout.maximumWidth: 140
            Layout.topMargin: 30
            Layout.bottomMargin: 30
            Layout.leftMargin: 10
            Layout.alignment: Qt.AlignVCenter
            text: root.title
            wrapMode: Text.WordWrap
        }

        PrimaryButtonStyle {
            objectName: "changeButton"
            Layout.margins: 10
            Layout.alignment: Qt.AlignVCenter
            base_alpha: 0.9
            text: changeMetrics.text
            subject: root.title
            // At most 60 wide with the style's padding of 5: a longer label wraps.
            labelWidth: Math.min(Math.ceil(changeMetrics.advanceWidth) + 1, 50 - 2 * root.changeLabelPadding) + 2 * root.changeLabelPadding
            onClicked: root.changeClicked()
        }

        RowLayout {
            id: valueBox

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            Layout.leftMargin: 5
            Layout.rightMargin: 10
            spacing: root.valueSpacing
        }
    }
}
