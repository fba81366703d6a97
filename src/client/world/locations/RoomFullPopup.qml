import QtQuick
import Quorlin

// Said when the chosen area has as many people as it may hold; the visitor stays where they are.
PopupPanel {
    id: root

    objectName: "SocketRoomIsFullPopUp"
    visible: false
    iconName: "groups"
    accent: Theme.warning
    textKey: TextFieldTypes.SocketRoomIsFull

    Button {
        objectName: "BTN_RoomFullOK"
        width: 140
        textKey: TextFieldTypes.OK_Button
        onClicked: root.visible = false
    }
}
