import QtQuick
import Quorlin

// Asks the presenter, once the screen is being captured, whether the audience may see it.
PopupPanel {
    objectName: "ScreenSharePopup"
    iconName: "screen_share"
    text: Language.pick("Ekranınız hazır. Seyircilere gösterilsin mi?", "Your screen is ready. Show it to the audience?")

    ScreenSharePopup {
        id: popup
    }
    Button {
        objectName: "BTN_EnableScreenShare"
        width: 160
        text: Language.pick("Ekranı göster", "Show my screen")
        onClicked: popup.EnableScreenShare()
    }
    Button {
        objectName: "BTN_CancelScreenShare"
        width: 140
        kind: Button.Secondary
        textKey: TextFieldTypes.PanelPopup_NoButton
        onClicked: popup.CancelScreenShare()
    }
}
