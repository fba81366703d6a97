import QtQuick
import Quorlin

// Tells a presenter who stops presenting that the running voice recording ends with the presentation.
PopupPanel {
    id: root

    objectName: "VoiceRecordLeftPresentPopup"
    iconName: "stop_circle"
    accent: "#E76F51"
    textKey: TextFieldTypes.AgoraVoiceRecordLeftPresentPopup_Text

    AgoraVoiceRecordTrigger {
        id: trigger
    }
    Button {
        objectName: "BTN_RecordYes"
        width: 140
        textKey: TextFieldTypes.PanelPopup_YesButton
        onClicked: trigger.LeftPresentYes()
    }
    Button {
        objectName: "BTN_RecordNo"
        width: 140
        kind: Button.Secondary
        textKey: TextFieldTypes.PanelPopup_NoButton
        onClicked: trigger.Close()
    }
}
