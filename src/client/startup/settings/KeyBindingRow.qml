import QtQuick
import Quorlin

// A key-binding line: the action, and a key chip that waits for a new key when pressed.
SettingRow {
    id: root

    // The action by its name, as the bindings are stored.
    property string action: "playerForward"

    ButtonConfigUnit {
        id: unit

        buttonType: root.action // qmllint disable
        buttonTypeText: root.detailItem
        keyText: keyName
    }

    Rectangle {
        objectName: "KeyChip"
        width: 150
        height: 38
        radius: Theme.radius
        color: chip.containsMouse ? Theme.raisedHover : Theme.sunken
        border.color: keyName.text === "wait for key" ? WorldColors.outlineColor : Theme.line
        border.width: keyName.text === "wait for key" ? 2 : 1

        Label {
            id: keyName

            objectName: "KeyName"

            anchors.centerIn: parent
            strong: true
            size: 15
        }

        MouseArea {
            id: chip

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: unit.OnClick()
        }
    }
}
