import QtQuick
import Quorlin

// Asks the presenter to start the room's countdown.
PopupPanel {
    id: root

    objectName: "CountDownPopup"
    iconName: "timer"
    text: Language.pick("Geri sayım herkes için başlasın mı?", "Start the countdown for everyone?")

    CountDownStarter {
        id: starter

        popup: root
    }
    Button {
        objectName: "BTN_StartCountDown"
        width: 140
        textKey: TextFieldTypes.StartCountdown_Text
        onClicked: starter.StartCountDown()
    }
    Button {
        objectName: "BTN_CancelCountDown"
        width: 140
        kind: Button.Secondary
        text: Language.pick("Vazgeç", "Cancel")
        onClicked: root.GameObject.active = false
    }
}
