import QtQuick
import Quorlin

// One other participant in the user list: their name and what one can do with them.
Rectangle {
    id: root

    width: parent ? parent.width : 320
    height: 52
    radius: Theme.radius
    color: hover.hovered ? Theme.raisedHover : Theme.raised

    HoverHandler {
        id: hover
    }

    UserListElement {
        id: row

        playerNameText: name
        requestProfileButton: askCard
        pendingObject: pending
        requestFileShareButton: shareFile
        requestProfileLeftButton: offerCard
    }

    Label {
        id: name

        objectName: "PlayerName"
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: actions.left
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        size: 15
        strong: true
        elide: Text.ElideRight
    }

    Row {
        id: actions

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        IconButton {
            id: askCard

            objectName: "BTN_RequestCard"
            width: 36
            height: 36
            sprite: "icon:badge"
            tip: Language.pick("Kartvizitini iste", "Ask for their card")
            onClicked: row.RequestProfile()
        }
        IconButton {
            id: offerCard

            objectName: "BTN_OfferCard"
            width: 36
            height: 36
            sprite: "icon:contact_mail"
            tip: Language.pick("Kartvizitini gönder", "Send your card")
            onClicked: row.RequestProfileLeft()
        }
        Item {
            id: pending

            objectName: "Pending"
            width: 76
            height: 36
            visible: false

            Icon {
                anchors.centerIn: parent
                name: "hourglass_top"
                size: 22
                color: Theme.warning

                RotationAnimation on rotation  {
                    running: pending.visible
                    loops: Animation.Infinite
                    from: 0
                    to: 360
                    duration: 1600
                }
            }
        }
        IconButton {
            id: shareFile

            objectName: "BTN_ShareFile"
            width: 36
            height: 36
            sprite: "icon:attach_file"
            tip: Language.pick("Dosya gönder", "Send a file")
            onClicked: row.UplodFileForShare()
        }
        IconButton {
            objectName: "BTN_Guide"
            width: 36
            height: 36
            sprite: "icon:near_me"
            tip: Language.pick("Yol göster", "Lead me there")
            onClicked: row.SetAsDestination()
        }
        IconButton {
            objectName: "BTN_Whisper"
            width: 36
            height: 36
            sprite: "icon:chat"
            tip: Language.pick("Fısılda", "Whisper")
            onClicked: row.sendWhisper()
        }
    }
}
