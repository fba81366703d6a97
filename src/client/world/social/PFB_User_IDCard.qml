import QtQuick
import Quorlin

// A received business card: the front with name and contacts, the back with work and address, and the links.
Panel {
    id: root

    width: Math.min(560, parent ? parent.width - 40 : 560)
    height: Math.min(330, parent ? parent.height - 40 : 330)
    anchors.centerIn: parent
    z: Theme.popupOrder

    UserIDCard {
        id: card

        but_Facebook: facebook
        but_Insta: insta
        but_X: xButton
        but_Linkedin: linkedin
        but_discord: discord
        frontNameText: frontName
        frontCompanyText: frontCompany
        frontPhoneText: frontPhone
        frontEmailText: frontEmail
        backCompanyText: backCompany
        backDepartmentText: backDepartment
        backPositionText: backPosition
        backBioText: backBio
        backAddressText: backAddress
        userImage: photo
        userQRCode: qr
    }

    Row {
        x: 20
        y: 20
        spacing: 16

        // The photo, over the owner's initials until it has loaded.
        Rectangle {
            width: 88
            height: 88
            radius: 44
            color: WorldColors.color

            Label {
                anchors.centerIn: parent
                size: 32
                strong: true
                text: (frontName.text.split(" ").filter(part => part.length > 0).map(part => part[0]).join("")).slice(0, 2).toUpperCase()
            }

            Picture {
                id: photo

                anchors.fill: parent
                visible: false
            }
        }

        Column {
            spacing: 4
            width: root.width - 88 - 56 - 96

            Label {
                id: frontName

                objectName: "CardName"
                width: parent.width
                size: Theme.headingSize
                strong: true
                elide: Text.ElideRight
            }
            Label {
                id: frontCompany

                objectName: "CardCompany"
                width: parent.width
                color: Theme.mutedText
                elide: Text.ElideRight
            }
            Label {
                id: frontEmail

                objectName: "CardEmail"
                width: parent.width
                size: 14
                elide: Text.ElideRight

                TapHandler {
                    onTapped: card.CopyEmail()
                }
            }
            Label {
                id: frontPhone

                objectName: "CardPhone"
                width: parent.width
                size: 14

                TapHandler {
                    onTapped: card.CopyPhone()
                }
            }
            Label {
                id: backDepartment

                width: parent.width
                size: 13
                color: Theme.mutedText
            }
            Label {
                id: backPosition

                width: parent.width
                size: 13
                color: Theme.mutedText
            }
            Label {
                id: backCompany

                visible: false
            }
            Label {
                id: backAddress

                // An address without any of its parts says nothing.
                visible: text.replace(/[ \/]/g, "") !== ""
                width: parent.width
                size: 13
                color: Theme.mutedText
                elide: Text.ElideRight

                TapHandler {
                    onTapped: card.CopyAddress()
                }
            }
            Label {
                id: backBio

                width: parent.width
                size: 13
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight

                TapHandler {
                    onTapped: card.CopyBio()
                }
            }
        }

        Picture {
            id: qr

            width: 88
            height: 88
            visible: false
        }
    }

    Row {
        x: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 6

        IconButton {
            id: facebook

            width: 36
            height: 36
            sprite: "icon:public"
            tip: "Facebook"
            onClicked: card.OpenLinkFacebook()
        }
        IconButton {
            id: insta

            width: 36
            height: 36
            sprite: "icon:photo_camera"
            tip: "Instagram"
            onClicked: card.OpenLinkInstagram()
        }
        IconButton {
            id: xButton

            width: 36
            height: 36
            sprite: "icon:alternate_email"
            tip: "X"
            onClicked: card.OpenLinkX()
        }
        IconButton {
            id: linkedin

            width: 36
            height: 36
            sprite: "icon:work"
            tip: "LinkedIn"
            onClicked: card.OpenLinkLinkedin()
        }
        IconButton {
            id: discord

            width: 36
            height: 36
            sprite: "icon:forum"
            tip: "Discord"
            onClicked: card.OpenLinkDiscord()
        }
    }

    Button {
        objectName: "BTN_CloseCard"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        kind: Button.Secondary
        text: Language.pick("Kapat", "Close")
        onClicked: card.DestroyObject()
    }
}
