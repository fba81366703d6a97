import QtQuick
import Quorlin

// The start scene's shortcut into the event world.
Panel {
    id: root

    objectName: "BTN_EventWorld"
    implicitWidth: row.implicitWidth + 32
    implicitHeight: Theme.controlHeight
    radius: Theme.radius
    color: area.containsMouse ? Theme.raisedHover : Theme.raised

    EventWorldMobile {
        id: shortcut

        selectWorldImage: image
        text_Button: caption
        col_Default: Theme.text
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Picture {
            id: image

            width: 20
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            sprite: "icon:celebration"
        }

        Label {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            textKey: TextFieldTypes.EventWorld_Text
            size: 14
            strong: true
        }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: shortcut.OnPointerEnter()
        onExited: shortcut.OnPointerExit()
        onClicked: shortcut.OnPointerClick()
    }
}
