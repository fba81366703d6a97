import QtQuick
import Quorlin

// One question in the quiz editor: its number, its text, five answers and the marker of the right one.
Rectangle {
    id: root

    readonly property bool wide: width > 560

    width: parent ? parent.width : 640
    height: content.height + 24
    radius: Theme.radius
    color: Theme.raised

    QuestionItem {
        id: item

        questionText: number
        input_Q: questionField
        input_A: answerA.field
        input_B: answerB.field
        input_C: answerC.field
        input_D: answerD.field
        input_E: answerE.field
        warning: warningText
        toggleBackgrounds: [answerA.marker, answerB.marker, answerC.marker, answerD.marker, answerE.marker]
        activeColor: Theme.success
        deactiveColor: Theme.sunken
    }

    Column {
        id: content

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 8

        Row {
            width: parent.width
            spacing: 8

            Rectangle {
                width: 36
                height: 36
                radius: 18
                color: WorldColors.outlineColor
                anchors.verticalCenter: parent.verticalCenter

                Label {
                    id: number

                    objectName: "QuestionNumber"
                    anchors.centerIn: parent
                    strong: true
                    size: 15
                }
            }
            InputField {
                id: questionField

                objectName: "QuestionField"
                width: parent.width - 36 - 40 - 16
                placeholderText: Language.pick("Soru", "Question")
            }
            IconButton {
                objectName: "BTN_RemoveQuestion"
                width: 40
                height: 40
                kind: Button.Quiet
                sprite: "icon:delete"
                tip: Language.pick("Soruyu sil", "Remove the question")
                onClicked: item.RemoveQ()
            }
        }

        Grid {
            width: parent.width
            columns: root.wide ? 2 : 1
            columnSpacing: 8
            rowSpacing: 6

            QuizAnswerField {
                id: answerA

                index: 0
                row: item
                width: root.wide ? (parent.width - 8) / 2 : parent.width
            }
            QuizAnswerField {
                id: answerB

                index: 1
                row: item
                width: answerA.width
            }
            QuizAnswerField {
                id: answerC

                index: 2
                row: item
                width: answerA.width
            }
            QuizAnswerField {
                id: answerD

                index: 3
                row: item
                width: answerA.width
            }
            QuizAnswerField {
                id: answerE

                index: 4
                row: item
                width: answerA.width
            }
        }

        Label {
            id: warningText

            objectName: "QuestionWarning"
            visible: false
            width: parent.width
            size: Theme.captionSize
            color: Theme.warning
            wrapMode: Text.Wrap
            text: Language.pick("Bir soru metni ve en az iki cevap yazın.", "Write a question and at least two answers.")
        }
    }
}
