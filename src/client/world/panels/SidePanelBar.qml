import QtQuick
import Quorlin

// The switches of the side panels along the top left, beside the areas button: the participants, the personal note,
// the quick tips, and for staff the moderation panel. Opening one side panel closes the others.
Row {
    id: root

    required property PlayerManager hub
    readonly property Item adminButton: admin

    spacing: 8

    PFB_UI_Button_Square_QuickActions_Icon {
        objectName: "BTN_UserList"
        sprite: "icon:group"
        tip: Language.pick("Katılımcılar", "Participants")
        onClicked: root.hub.UserListOnOff()
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        objectName: "BTN_Notes"
        sprite: "icon:sticky_note_2"
        tip: Language.pick("Notum", "My note")
        onClicked: root.hub.NotesPanelOnOff()
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        objectName: "BTN_TutorialTopLeft"
        sprite: "icon:lightbulb"
        tip: Language.pick("İpuçları", "Tips")
        onClicked: root.hub.TutorialTopLeftPanelEvemt()
    }
    PFB_UI_Button_Square_QuickActions_Icon {
        id: admin

        objectName: "BTN_AdminPanel"
        visible: false
        sprite: "icon:admin_panel_settings"
        tip: Language.pick("Yönetim paneli", "Moderation panel")
        onClicked: root.hub.AdminPanelBtnEvent()
    }
}
