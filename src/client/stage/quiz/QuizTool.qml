import QtQuick
import Quorlin

// The quiz on the local player's screen: the presenter's editor of question sets, the quiz as everyone takes it,
// and the presenter's list of results.
Item {
    id: root

    required property PlayerManager hub

    anchors.fill: parent
    z: 5

    QuestionToolManager {
        id: manager

        playerManager: root.hub
        questionToolResultSync: resultSync
        testTool: testManager
        contentParent: editorRows.content
        save_Success: saveSuccess
        save_Fail: saveFail
        saveFailText: saveFail
        saveStateGroup: saveMessages
        setToggles: [set1, set2, set3]
        questionToolUI: editor
        questionTestToolUI: test
        saveButton: save
    }

    QuestionTestToolManager {
        id: testManager

        qToolManager: manager
        playerManager: root.hub
        contentParent: testRows.content
        correctAnswerText: correctText
        wrongAnswerText: wrongText
        scoreText: score
        answersPanel: answers
        btnTurnIn: turnIn
        testView: test
    }

    // The editor
    Panel {
        id: editor

        objectName: "QuestionToolUI"
        visible: false
        width: Math.min(parent.width - 2 * Theme.gap, 860)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        anchors.bottomMargin: Theme.gap + 64

        QuestionModifiers {
            id: modifiers

            testTool: testManager
            standardTimer: standardField
            individualTimer: individualField
        }

        Row {
            id: header

            x: Theme.gap
            y: 10
            width: parent.width - 2 * Theme.gap
            height: 40
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "quiz"
                size: 24
                color: WorldColors.highlightColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, header.width - sets.width - 140)
                strong: true
                size: Theme.headingSize
                elide: Text.ElideRight
                textKey: TextFieldTypes.OpenQuestionTool_Text
            }
            Row {
                id: sets

                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Chip {
                    id: set1

                    objectName: "QuizSet0"
                    checked: true
                    text: Language.pick("Set 1", "Set 1")
                }
                Chip {
                    id: set2

                    objectName: "QuizSet1"
                    text: "Set 2"
                }
                Chip {
                    id: set3

                    objectName: "QuizSet2"
                    text: "Set 3"
                }
            }
        }
        IconButton {
            objectName: "BTN_QuizTimer"
            anchors.right: closeEditor.left
            anchors.rightMargin: 4
            anchors.verticalCenter: header.verticalCenter
            width: 40
            height: 40
            kind: Button.Quiet
            sprite: "icon:timer"
            tip: Language.pick("Süre ayarı", "Time limit")
            onClicked: timerPanel.visible = !timerPanel.visible
        }
        IconButton {
            id: closeEditor

            objectName: "BTN_CloseQuizTool"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: header.verticalCenter
            width: 40
            height: 40
            kind: Button.Quiet
            sprite: "icon:close"
            tip: Language.pick("Kapat", "Close")
            onClicked: editor.visible = false
        }

        ScrollList {
            id: editorRows

            objectName: "QuizEditorRows"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.bottom: footer.top
            anchors.margins: Theme.gap
            followsEnd: true
        }
        Label {
            anchors.centerIn: editorRows
            visible: editorRows.contentHeight < 1
            color: Theme.mutedText
            text: Language.pick("Bu sette henüz soru yok. \"Soru ekle\" ile başlayın.", "No questions in this set yet. Start with \"Add question\".")
        }

        // Says whether the last save reached the portal; it fades after a few seconds.
        Rectangle {
            id: saveMessages

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: footer.top
            anchors.bottomMargin: 6
            width: Math.min(parent.width - 2 * Theme.gap, Math.max(saveSuccess.implicitWidth, saveFail.implicitWidth) + 28)
            height: Math.max(saveSuccess.visible ? saveSuccess.implicitHeight : 0, saveFail.visible ? saveFail.implicitHeight : 0) + 16
            radius: height / 2
            color: Theme.sunken
            opacity: 0

            Label {
                id: saveSuccess

                objectName: "QuizSaved"
                anchors.centerIn: parent
                visible: false
                color: Theme.success
                strong: true
                text: Language.pick("Sorular kaydedildi.", "The questions are saved.")
            }
            Label {
                id: saveFail

                objectName: "QuizSaveFailed"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, editor.width - 3 * Theme.gap)
                visible: false
                color: Theme.danger
                strong: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Flow {
            id: footer

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            spacing: 8

            Button {
                objectName: "BTN_AddQuestion"
                kind: Button.Secondary
                sprite: "icon:add"
                text: Language.pick("Soru ekle", "Add question")
                onClicked: manager.AddQuestion()
            }
            Button {
                id: save

                objectName: "BTN_SaveQuestions"
                kind: Button.Secondary
                sprite: "icon:save"
                text: Language.pick("Kaydet", "Save")
                onClicked: manager.SaveQuestionsButtonTrigger()
            }
            Button {
                objectName: "BTN_PreviewQuiz"
                kind: Button.Secondary
                sprite: "icon:visibility"
                text: Language.pick("Önizle", "Preview")
                onClicked: manager.SetTestTool()
            }
            Button {
                objectName: "BTN_QuizResults"
                kind: Button.Secondary
                sprite: "icon:leaderboard"
                text: Language.pick("Sonuçlar", "Results")
                onClicked: manager.OpenResults()
            }
            Button {
                objectName: "Btn_StartQuiz"
                sprite: "icon:play_arrow"
                text: Language.pick("Testi başlat", "Start quiz")
                onClicked: manager.StartQuizButtonEvent()
            }
        }

        // The time limit kept with the quiz.
        Panel {
            id: timerPanel

            objectName: "QuizTimerPanel"
            visible: false
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.margins: Theme.gap
            width: 300
            height: timerColumn.height + 2 * Theme.gap
            color: Qt.alpha(Theme.panel, 1)
            z: 2

            QuestionMenuEnabler {
                id: timerEnabler

                thisToggle: timerSwitch
                linkedItems: [timerChoice]
                linkedCanvasGroups: [standardField, individualField]
                modifiers: modifiers
                modifierType: QuestionMenuEnabler.TIMER
            }

            Column {
                id: timerColumn

                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: 8

                Toggle {
                    id: timerSwitch

                    objectName: "QuizTimerSwitch"
                    text: Language.pick("Süre sınırı", "Time limit")
                }
                Dropdown {
                    id: timerChoice

                    width: parent.width
                    model: [Language.pick("Süresiz", "No timer"), Language.pick("Tüm test", "Whole quiz"), Language.pick("Soru başına", "Each question")]
                    onActivated: index => timerEnabler.SetInteractibilityLinkedItems(index)
                }
                InputField {
                    id: standardField

                    width: parent.width
                    placeholderText: Language.pick("Tüm test (saniye)", "Whole quiz (seconds)")
                    inputMethodHints: Qt.ImhDigitsOnly
                }
                InputField {
                    id: individualField

                    width: parent.width
                    placeholderText: Language.pick("Soru başına (saniye)", "Each question (seconds)")
                    inputMethodHints: Qt.ImhDigitsOnly
                }
            }
        }
    }

    // The quiz as everyone takes it
    Panel {
        id: test

        objectName: "QuestionTestToolUI"
        visible: false
        width: Math.min(parent.width - 2 * Theme.gap, 860)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        anchors.bottomMargin: Theme.gap + 64

        Row {
            id: testHeader

            x: Theme.gap
            y: 10
            height: 40
            spacing: 8

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "quiz"
                size: 24
                color: WorldColors.highlightColor
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                strong: true
                size: Theme.headingSize
                text: Language.pick("Test", "Quiz")
            }
        }

        ScrollList {
            id: testRows

            objectName: "QuizRows"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: testHeader.bottom
            anchors.bottom: turnIn.top
            anchors.margins: Theme.gap
        }

        Button {
            id: turnIn

            objectName: "BTN_TurnIn"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            sprite: "icon:send"
            text: Language.pick("Cevapları gönder", "Turn in")
            onClicked: testManager.CloseBtnEvent()
        }

        // The score once the quiz is turned in.
        Item {
            id: answers

            objectName: "QuizScorePanel"
            visible: false
            anchors.fill: parent

            Card {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.gap, 420)
                padding: 24
                spacing: 10
                color: Qt.alpha(Theme.panel, 1)

                Icon {
                    name: "emoji_events"
                    size: 40
                    color: WorldColors.highlightColor
                }
                Label {
                    id: score

                    objectName: "QuizScore"
                    strong: true
                    size: Theme.headingSize
                }
                Label {
                    id: correctText

                    objectName: "QuizCorrect"
                    color: Theme.success
                }
                Label {
                    id: wrongText

                    objectName: "QuizWrong"
                    color: Theme.danger
                }
                Button {
                    objectName: "BTN_CloseQuiz"
                    text: Language.pick("Kapat", "Close")
                    onClicked: testManager.CloseBtnEvent()
                }
            }
        }
    }

    // The presenter's results
    Item {
        id: resultsLayer

        visible: false
        anchors.fill: parent

        QuestionToolResultSync {
            id: resultSync

            listParent: resultList
            questionResultListContent: resultRows.content
            closeButton: closeResults
        }

        Panel {
            id: resultList

            objectName: "QuestionResultList"
            visible: false
            width: Math.min(parent.width - 2 * Theme.gap, 640)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            anchors.bottomMargin: Theme.gap + 64
            z: 3
            color: Qt.alpha(Theme.panel, 1)

            Row {
                id: resultHeader

                x: Theme.gap
                y: 10
                height: 40
                spacing: 8

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "leaderboard"
                    size: 24
                    color: WorldColors.highlightColor
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    strong: true
                    size: Theme.headingSize
                    text: Language.pick("Sonuçlar", "Results")
                }
            }
            IconButton {
                id: closeResults

                objectName: "BTN_CloseResults"
                visible: false
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: resultHeader.verticalCenter
                width: 40
                height: 40
                kind: Button.Quiet
                sprite: "icon:close"
                tip: Language.pick("Kapat", "Close")
                onClicked: resultSync.CloseList()
            }
            ScrollList {
                id: resultRows

                objectName: "QuizResultRows"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: resultHeader.bottom
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap
            }
            Label {
                anchors.centerIn: resultRows
                visible: resultRows.contentHeight < 1
                color: Theme.mutedText
                text: Language.pick("Henüz sonuç yok.", "No results yet.")
            }
        }
    }
}
