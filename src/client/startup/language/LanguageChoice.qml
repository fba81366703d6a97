import QtQuick
import Quorlin

// The two language toggles of the start scene.
Row {
    readonly property Item turkish: turkishToggle
    readonly property Item english: englishToggle

    spacing: 6
    // The sign-in form's keyboard order reaches these two; the window's own Tab order would fight it.
    Keys.onTabPressed: event => event.accepted = true

    LanguageChanger {
        id: changer

        trToggle: turkishToggle
        enToggle: englishToggle
    }

    Chip {
        id: turkishToggle

        objectName: "Toggle_TR"
        text: "TR"
        onCheckedChanged: changer.ChangeToTurkish()

        Tooltip {
            text: "Türkçe"
        }
    }

    Chip {
        id: englishToggle

        objectName: "Toggle_EN"
        text: "EN"
        onCheckedChanged: changer.ChangeToEnglish()

        Tooltip {
            text: "English"
        }
    }
}
