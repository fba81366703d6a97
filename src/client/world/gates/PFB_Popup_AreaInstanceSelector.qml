import QtQuick
import QtQuick.Layouts
import Quorlin

// The area choice of a gate that leads to several areas: one button per area, and a way to stay.
ScreenCanvas {
    id: root

    objectName: "AreaInstanceSelector"
    sortingOrder: Theme.popupOrder

    UIAreaInstancePopupElement {
        id: element

        listArea: list
    }

    Panel {
        anchors.fill: parent
        color: Theme.scrim
        radius: 0
        border.width: 0
    }

    PopupPanel {
        id: roomResult

        objectName: "DynamicRoomResult"
        visible: false
        z: 2
        iconName: "meeting_room"

        Button {
            objectName: "BTN_DynamicRoomResultOK"
            width: 140
            textKey: TextFieldTypes.OK_Button
            onClicked: roomResult.visible = false
        }
    }

    Card {
        anchors.centerIn: parent
        width: 420
        padding: 26
        spacing: 16
        color: Qt.alpha(Theme.panel, 1)

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Icon {
                name: "meeting_room"
                size: 26
                color: WorldColors.outlineColor
            }

            Label {
                Layout.fillWidth: true
                textKey: TextFieldTypes.UIPrefab_InstanceSelector
                size: 17
                strong: true
                wrapMode: Text.Wrap
            }
        }

        Column {
            id: list

            objectName: "AreaList"
            Layout.fillWidth: true
            spacing: 8
        }

        // Where the gate leads to a room prototype, a member may make a room of their own on it.
        ColumnLayout {
            id: roomBar

            objectName: "DynamicRoomBar"
            Layout.fillWidth: true
            spacing: 8

            DynamicRoomHelper {
                id: roomHelper

                bottomBar: roomBar
                roomNameInputField: roomName
                dynamicRoomInfoPopup: roomResult
                dynamicRoomInfoTitle: roomResult.message
                isPublicToggle: roomPublic
                createButton: createRoom
            }

            Label {
                textKey: TextFieldTypes.DynamicRoom_RoomName_Text
                color: Theme.mutedText
            }

            InputField {
                id: roomName

                objectName: "DynamicRoomName"
                Layout.fillWidth: true
                iconName: "add_home"
                onTextChanged: roomHelper.roomNameValueChanged()
            }

            RowLayout {
                Layout.fillWidth: true

                Toggle {
                    id: roomPublic

                    objectName: "DynamicRoomPublic"
                    text: Language.pick("Herkese açık", "Public")
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: createRoom

                    objectName: "BTN_CreateDynamicRoom"
                    sprite: "icon:add"
                    text: Language.pick("Oda oluştur", "Create room")
                    onClicked: roomHelper.createDynamicRoom()
                }
            }
        }

        Button {
            objectName: "BTN_CloseAreaChoice"
            Layout.alignment: Qt.AlignHCenter
            kind: Button.Secondary
            textKey: TextFieldTypes.Cancel_Text
            onClicked: element.DestroyPopup()
        }
    }
}
