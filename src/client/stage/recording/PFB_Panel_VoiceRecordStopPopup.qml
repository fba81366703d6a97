import QtQuick
import Quorlin

// Asks the presenter to confirm the end of the voice recording.
PopupPanel {
    id: root

    objectName: "VoiceRecordStopPopup"
    iconName: "mic_external_off"
    accent: "#E76F51"
    textKey: TextFieldTypes.AgoraVoiceRecordStopPopup_Text

    AgoraVoiceRecordTrigger {
        id: trigger
    }
    Button {
        objectName: "BTN_RecordYes"
        width: 140
        textKey: TextFieldTypes.PanelPopup_YesButton
        onClicked: trigger.StopRecordingYes()
    }
    Button {
        objectName: "BTN_RecordNo"
        width: 140
        kind: Button.Secondary
        textKey: TextFieldTypes.PanelPopup_NoButton
        onClicked: trigger.Close()
    }
}
