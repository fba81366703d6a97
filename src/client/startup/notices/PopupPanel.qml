import QtQuick
import QtQuick.Layouts
import Quorlin

// A message in the middle of its parent, over a scrim. Its children are the buttons below the message.
Item {
    id: root

    default property alias buttons: buttonRow.data
    property string iconName: "info"
    property color accent: WorldColors.outlineColor
    property int textKey: -1
    property alias text: messageLabel.text
    readonly property Label message: messageLabel
    // Whether it keeps the pointer from what lies behind.
    property bool modal: true

    anchors.fill: parent
    z: 10

    UIPopup {
        text: messageLabel
    }

    Panel {
        visible: root.modal
        anchors.fill: parent
        color: Theme.scrim
        radius: 0
        border.width: 0
    }

    Card {
        anchors.centerIn: parent
        width: Math.max(460, buttonRow.implicitWidth + 2 * padding)
        padding: 28
        spacing: 18
        color: Qt.alpha(Theme.panel, 1)

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 56
            implicitHeight: 56
            radius: 28
            color: Qt.alpha(root.accent, 0.16)

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: 30
                color: root.accent
            }
        }

        Label {
            id: messageLabel

            objectName: "PopupText"
            Layout.fillWidth: true
            text: Language.text(root.textKey)
            size: 17
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Row {
            id: buttonRow

            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap
        }
    }
}
