import QtQuick
import Quorlin

// The top right of the player's screen: the voice line, the poor-connection sign, the settings and selfie buttons,
// and below them the emoticons that everyone in the room sees over the player's head.
Column {
    id: root

    property alias selfieButton: selfie
    property alias poorConnection: poor
    property alias voiceState: voiceLine

    signal settings
    signal selfie
    signal emoticon(string call)

    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: Theme.gap
    spacing: 8

    Rectangle {
        anchors.right: parent.right
        width: status.implicitWidth + 24
        height: 34
        radius: 12
        color: Theme.glass
        border.color: Theme.line

        Row {
            id: status

            anchors.centerIn: parent
            spacing: 6

            Icon {
                id: poor

                objectName: "PoorConnection"
                anchors.verticalCenter: parent.verticalCenter
                name: "signal_cellular_connected_no_internet_4_bar"
                size: 18
                color: Theme.danger
                visible: false
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "headset_mic"
                size: 18
            }
            Label {
                id: voiceLine

                objectName: "AudioChannelText"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.textSize - 3
            }
        }
    }
    Row {
        anchors.right: parent.right
        spacing: 8

        PFB_UI_Button_Square_QuickActions_Icon {
            id: selfie

            objectName: "BTN_SelfieMode"
            sprite: "icon:photo_camera_front"
            tip: Language.pick("Selfie modu", "Selfie mode")
            onClicked: root.selfie()
        }
        PFB_UI_Button_Square_QuickActions_Icon {
            objectName: "BTN_Settings"
            sprite: "icon:settings"
            tip: Language.pick("Ayarlar", "Settings")
            onClicked: root.settings()
        }
    }
    Column {
        anchors.right: parent.right
        spacing: 6

        PFB_UI_Button_Square_QuickActions_Icon {
            objectName: "PFB_UI_Button_Happy"
            implicitHeight: 40
            sprite: "icon:sentiment_satisfied"
            tip: Language.pick("Gülümse", "Smile")
            onClicked: root.emoticon("SmileEmoticonBtnEvent")
        }
        PFB_UI_Button_Square_QuickActions_Icon {
            objectName: "PFB_UI_Button_Laugh"
            implicitHeight: 40
            sprite: "icon:mood"
            tip: Language.pick("Gül", "Laugh")
            onClicked: root.emoticon("LaughingEmoticonBtnEvent")
        }
        PFB_UI_Button_Square_QuickActions_Icon {
            objectName: "PFB_UI_Button_Suprised"
            implicitHeight: 40
            sprite: "icon:sentiment_very_satisfied"
            tip: Language.pick("Şaşır", "Surprised")
            onClicked: root.emoticon("SuprisedEmoticonBtnEvent")
        }
        PFB_UI_Button_Square_QuickActions_Icon {
            objectName: "PFB_UI_Button_Heart"
            implicitHeight: 40
            sprite: "icon:favorite"
            tip: Language.pick("Kalp", "Heart")
            onClicked: root.emoticon("HeartEmoticonBtnEvent")
        }
        PFB_UI_Button_Square_QuickActions_Icon {
            objectName: "PFB_UI_Button_Like"
            implicitHeight: 40
            sprite: "icon:thumb_up"
            tip: Language.pick("Beğen", "Like")
            onClicked: root.emoticon("LikeEmoticonBtnEvent")
        }
    }
}
