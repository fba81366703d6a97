import QtQuick
import Quorlin

// The player's sit, stand and dance buttons, at the bottom right. The hub shows and hides each one: sit with a free
// seat in reach, stand while seated, the dances inside a dance area.
Row {
    id: root

    required property var hub
    readonly property alias sitButton: sit
    readonly property alias standButton: stand
    readonly property var danceButtons: [dance1, dance2, dance3, dance4, dance5]

    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: Theme.gap
    spacing: 8

    PFB_UI_Button_Square_QuickActions_Icon {
        id: sit

        objectName: "BTN_Sit"
        visible: false
        sprite: "icon:event_seat"
        tipKey: TextFieldTypes.SitDown_Text
        onClicked: root.hub.ButSitClickEvent()
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        id: stand

        objectName: "BTN_Stand"
        visible: false
        sprite: "icon:accessibility_new"
        tipKey: TextFieldTypes.StandUp_Text
        onClicked: root.hub.ButStandClickEvent()
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        id: dance1

        objectName: "BTN_DANCE1"
        visible: false
        sprite: "icon:nightlife"
        tipKey: TextFieldTypes.DanceTwist_Text
        onClicked: root.hub.DanceEvent("Dance_Twist", true)
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        id: dance2

        objectName: "BTN_DANCE2"
        visible: false
        sprite: "icon:celebration"
        tipKey: TextFieldTypes.DanceHandsup_Text
        onClicked: root.hub.DanceEvent("Dance_HandsUp", true)
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        id: dance3

        objectName: "BTN_DANCE3"
        visible: false
        sprite: "icon:music_note"
        tipKey: TextFieldTypes.DanceYMCA_Text
        onClicked: root.hub.DanceEvent("Dance_YMCA", false)
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        id: dance4

        objectName: "BTN_DANCE4"
        visible: false
        sprite: "icon:queue_music"
        tipKey: TextFieldTypes.DanceTwist2_Text
        onClicked: root.hub.DanceEvent("Dance_Twist2", false)
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        id: dance5

        objectName: "BTN_DANCE5"
        visible: false
        sprite: "icon:album"
        tipKey: TextFieldTypes.DanceMessaround_Text
        onClicked: root.hub.DanceEvent("Dance_MessAround", false)
    }
}
