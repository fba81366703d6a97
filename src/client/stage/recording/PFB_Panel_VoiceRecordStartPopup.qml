import QtQuick
import Quorlin

// Asks the presenter to confirm that the presentation's voice is recorded, and in which language it is summarised.
PopupPanel {
    id: root

    objectName: "VoiceRecordStartPopup"
    iconName: "mic_external_on"
    accent: "#E76F51"
    textKey: TextFieldTypes.AgoraVoiceRecordStartPopup_Text

    AgoraVoiceRecordTrigger {
        id: trigger

        summaryLanguage: language
        problemText: problem
    }
    Label {
        id: problem

        objectName: "RecordProblem"
        visible: false
        width: 300
        wrapMode: Text.Wrap
        color: Theme.danger
        size: 14
    }
    Dropdown {
        id: language

        objectName: "SummaryLanguage"
        width: 180
        model: ["English", "Türkçe"]
    }
    Button {
        objectName: "BTN_RecordYes"
        width: 140
        textKey: TextFieldTypes.PanelPopup_YesButton
        onClicked: trigger.StartRecordingYes()
    }
    Button {
        objectName: "BTN_RecordNo"
        width: 140
        kind: Button.Secondary
        textKey: TextFieldTypes.PanelPopup_NoButton
        onClicked: trigger.Close()
    }
}
