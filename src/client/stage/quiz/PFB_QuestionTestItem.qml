import QtQuick
import Quorlin

// One question of a running quiz: its number, its text and a button for each answer.
Rectangle {
    id: root

    readonly property bool wide: width > 560

    width: parent ? parent.width : 640
    height: content.height + 24
    radius: Theme.radius
    color: Theme.raised

    QuestionTestItem {
        id: item

        questionText: text
        questionNumberText: number
        numberBadge: badge
        answerTexts: [answerA.label, answerB.label, answerC.label, answerD.label, answerE.label]
        answerButtons: [answerA, answerB, answerC, answerD, answerE]
        answerMarks: [answerA.mark, answerB.mark, answerC.mark, answerD.mark, answerE.mark]
        activeColor: Theme.success
        deactiveColor: Theme.danger
        idleColor: Theme.sunken
    }

    Column {
        id: content

        x: 12
        y: 12
        width: parent.width - 24
        spacing: 10

        Row {
            width: parent.width
            spacing: 10

            Picture {
                id: badge

                width: 36
                height: 36
                radius: 18

                Label {
                    id: number

                    objectName: "QuizQuestionNumber"
                    anchors.centerIn: parent
                    strong: true
                    size: 15
                }
            }
            Label {
                id: text

                objectName: "QuizQuestionText"
                width: parent.width - 46
                anchors.verticalCenter: parent.verticalCenter
                strong: true
                size: 17
                wrapMode: Text.Wrap
            }
        }

        Grid {
            width: parent.width
            columns: root.wide ? 2 : 1
            columnSpacing: 8
            rowSpacing: 6

            QuizAnswerButton {
                id: answerA

                index: 0
                row: item
                width: root.wide ? (parent.width - 8) / 2 : parent.width
            }
            QuizAnswerButton {
                id: answerB

                index: 1
                row: item
                width: answerA.width
            }
            QuizAnswerButton {
                id: answerC

                index: 2
                row: item
                width: answerA.width
            }
            QuizAnswerButton {
                id: answerD

                index: 3
                row: item
                width: answerA.width
            }
            QuizAnswerButton {
                id: answerE

                index: 4
                row: item
                width: answerA.width
            }
        }
    }
}
