import QtQuick
import Quorlin

// The profile popup: photo and avatar picture, name and contacts, social pages.
Panel {
    id: root

    readonly property UIProfileManager profile: profile

    objectName: "ProfilePopup"
    width: Math.min(520, parent ? parent.width - 40 : 520)
    height: Math.min(300, parent ? parent.height - 40 : 300)
    anchors.centerIn: parent
    z: Theme.popupOrder
    visible: false

    UIProfileManager {
        id: profile

        popup: root
        userPhoto: photo
        avatarImage: avatar
        userName: name
        company: companyLine
        email: emailLine
        position: positionLine
        location: locationLine
        details: detailsLine
        button_Linkedin: linkedin
        button_Twitter: twitter
        button_Instagram: instagram
        button_Facebook: facebook
    }

    IconButton {
        objectName: "BTN_CloseProfile"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        width: 36
        height: 36
        sprite: "icon:close"
        kind: Button.Quiet
        tip: Language.pick("Kapat", "Close")
        onClicked: profile.ClosePopup()
    }

    Row {
        x: 20
        y: 20
        spacing: 16

        // The photo, over the initials until there is one; the avatar's picture beside it.
        Column {
            spacing: 8

            Rectangle {
                width: 88
                height: 88
                radius: 44
                color: WorldColors.color
                clip: true

                Label {
                    anchors.centerIn: parent
                    size: 32
                    strong: true
                    text: (name.text.split(" ").filter(part => part.length > 0).map(part => part[0]).join("")).slice(0, 2).toUpperCase()
                }
                Picture {
                    id: photo

                    objectName: "ProfilePhoto"
                    anchors.fill: parent
                    visible: false
                }
            }
            Rectangle {
                width: 88
                height: 110
                radius: Theme.radius
                color: Theme.sunken

                Icon {
                    anchors.centerIn: parent
                    visible: !avatar.visible
                    name: "person"
                    size: 56
                    color: Theme.mutedText
                }
                Picture {
                    id: avatar

                    objectName: "ProfileAvatar"
                    anchors.fill: parent
                    anchors.margins: 4
                    visible: false
                }
            }
        }

        Column {
            width: root.width - 88 - 56 - 40
            spacing: 4

            Label {
                id: name

                objectName: "ProfileName"
                width: parent.width
                size: Theme.headingSize
                strong: true
                elide: Text.ElideRight
            }
            Label {
                id: companyLine

                objectName: "ProfileCompany"
                width: parent.width
                color: Theme.mutedText
                elide: Text.ElideRight
            }
            Label {
                id: positionLine

                objectName: "ProfilePosition"
                width: parent.width
                size: 14
                color: Theme.mutedText
                elide: Text.ElideRight
            }
            Label {
                id: emailLine

                objectName: "ProfileEmail"
                width: parent.width
                size: 14
                elide: Text.ElideRight
            }
            Label {
                id: locationLine

                objectName: "ProfileLocation"
                width: parent.width
                size: 14
                elide: Text.ElideRight
            }
            Label {
                id: detailsLine

                objectName: "ProfileDetails"
                width: parent.width
                size: 13
                wrapMode: Text.Wrap
                maximumLineCount: 4
                elide: Text.ElideRight
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        spacing: 6

        IconButton {
            id: linkedin

            objectName: "BTN_Linkedin"
            width: 36
            height: 36
            visible: false
            sprite: "icon:work"
            tip: "LinkedIn"
            onClicked: profile.OpenLinkedin()
        }
        IconButton {
            id: twitter

            objectName: "BTN_Twitter"
            width: 36
            height: 36
            visible: false
            sprite: "icon:alternate_email"
            tip: "X"
            onClicked: profile.OpenTwitter()
        }
        IconButton {
            id: instagram

            objectName: "BTN_Instagram"
            width: 36
            height: 36
            visible: false
            sprite: "icon:photo_camera"
            tip: "Instagram"
            onClicked: profile.OpenInstagram()
        }
        IconButton {
            id: facebook

            objectName: "BTN_Facebook"
            width: 36
            height: 36
            visible: false
            sprite: "icon:public"
            tip: "Facebook"
            onClicked: profile.OpenFacebook()
        }
    }
}
