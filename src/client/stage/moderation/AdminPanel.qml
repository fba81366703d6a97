import QtQuick
import Quorlin

// The staff's moderation panel over the right side of the screen: tools for everybody at the top, then a row for
// every other participant. The side panels' switch opens it; the hub shows that switch for the staff roles.
Item {
    id: root

    required property PlayerManager hub
    required property PlayerListScript players
    readonly property alias panel: panel

    anchors.fill: parent

    Panel {
        id: panel

        objectName: "AdminPanel"
        visible: false
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        width: Math.min(520, parent.width * 0.62)
        color: Theme.panel

        AdminPanelManager {
            id: manager

            localPlayerManager: root.hub
            playerListScript: root.players
            sceneSenderDropdown: everybodyTo
            searchField: search
            interestGroupField: myGroup
            adminPlayerList: fullList
            adminListContent: fullList.content
            searchList: foundList
            searchUserListContent: foundList.content
            userCannotFindObj: nobodyFound
            setMyGroupParent: myGroupRow
            captureBtnObj: capture
        }

        Row {
            id: header

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            height: 36
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "admin_panel_settings"
                color: WorldColors.outlineColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - 80
                size: Theme.headingSize
                strong: true
                textKey: TextFieldTypes.UIPrefab_AdminPanelBtn
            }
            IconButton {
                objectName: "BTN_CloseAdminPanel"
                width: 36
                height: 36
                sprite: "icon:close"
                tip: Language.pick("Kapat", "Close")
                onClicked: manager.ClosePanel()
            }
        }

        Flow {
            id: tools

            x: Theme.gap
            y: header.y + header.height + 8
            width: parent.width - 2 * Theme.gap
            spacing: 6

            Button {
                objectName: "BTN_MuteAll"
                height: 36
                kind: Button.Secondary
                sprite: "icon:volume_off"
                text: Language.pick("Herkesi sustur", "Mute all")
                onClicked: manager.MuteAll()
            }
            Button {
                objectName: "BTN_UnmuteAll"
                height: 36
                kind: Button.Secondary
                sprite: "icon:volume_up"
                text: Language.pick("Sesleri aç", "Unmute all")
                onClicked: manager.UnmuteAll()
            }
            Dropdown {
                id: everybodyTo

                objectName: "DD_EverybodyToRoom"
                width: 170
                height: 36
            }
            Row {
                id: myGroupRow

                spacing: 6

                InputField {
                    id: myGroup

                    objectName: "IF_MyGroup"
                    width: 120
                    height: 36
                    placeholderText: Language.pick("Grubum", "My group")
                    inputMethodHints: Qt.ImhDigitsOnly
                }
                IconButton {
                    objectName: "BTN_SetMyGroup"
                    width: 36
                    height: 36
                    sprite: "icon:how_to_reg"
                    tip: Language.pick("Gruba geç", "Join the group")
                    onClicked: manager.SetMyGroup()
                }
            }
            IconButton {
                id: capture

                objectName: "BTN_FreeCamera"
                width: 36
                height: 36
                visible: false
                sprite: "icon:photo_camera"
                tip: Language.pick("Ekran görüntüsü modu", "Screenshot mode")
                onClicked: manager.StartScreenShot()
            }
        }

        Row {
            id: searchRow

            x: Theme.gap
            y: tools.y + tools.height + 8
            width: parent.width - 2 * Theme.gap
            spacing: 6

            InputField {
                id: search

                objectName: "IF_Search"
                width: searchRow.width - 2 * (36 + 6)
                height: 36
                iconName: "search"
                placeholderText: Language.pick("İsim ara", "Search a name")
                onAccepted: manager.Search()
            }
            IconButton {
                objectName: "BTN_Search"
                width: 36
                height: 36
                sprite: "icon:search"
                tip: Language.pick("Ara", "Search")
                onClicked: manager.Search()
            }
            IconButton {
                objectName: "BTN_Refresh"
                width: 36
                height: 36
                sprite: "icon:refresh"
                tip: Language.pick("Yenile", "Refresh")
                onClicked: manager.Refresh()
            }
        }

        ScrollList {
            id: fullList

            objectName: "AdminPlayerList"
            x: Theme.gap
            y: searchRow.y + searchRow.height + Theme.gap
            width: parent.width - 2 * Theme.gap
            height: parent.height - y - Theme.gap
            spacing: 6
        }

        Item {
            id: foundList

            readonly property alias content: foundColumn.content

            objectName: "SearchList"
            x: Theme.gap
            y: fullList.y
            width: fullList.width
            height: fullList.height

            Row {
                id: foundHeader

                width: parent.width
                height: 36
                spacing: 6

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 42
                    strong: true
                    text: Language.pick("Arama sonuçları", "Search results")
                }
                IconButton {
                    objectName: "BTN_CloseSearch"
                    width: 36
                    height: 36
                    sprite: "icon:close"
                    tip: Language.pick("Tüm liste", "Whole list")
                    onClicked: manager.CloseSearch()
                }
            }
            Label {
                id: nobodyFound

                objectName: "UserCannotFind"
                y: foundHeader.height + 8
                color: Theme.mutedText
                text: Language.pick("Bu isimde kimse yok.", "Nobody of that name is here.")
            }
            ScrollList {
                id: foundColumn

                y: foundHeader.height + 8
                width: parent.width
                height: parent.height - y
                spacing: 6
            }
        }
    }
}
