import QtQuick
import Quorlin

// One answer of a running quiz: a button with the answer's text and a mark that shows right or wrong once chosen.
Item {
    id: root

    required property int index
    required property QuestionTestItem row
    readonly property alias label: answer
    readonly property alias mark: dot

    height: 44
    opacity: enabled ? 1 : 0.85

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.sunken
    }
    Button {
        id: press

        objectName: "QuizAnswer" + root.index
        anchors.fill: parent
        kind: Button.Quiet
        onClicked: root.row.SetGivenAnswer(root.index)
    }
    Picture {
        id: dot

        x: 12
        width: 22
        height: 22
        radius: 11
        anchors.verticalCenter: parent.verticalCenter

        Label {
            anchors.centerIn: parent
            size: 12
            strong: true
            text: "ABCDE"[root.index]
        }
    }
    Label {
        id: answer

        anchors.left: dot.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 15
        elide: Text.ElideRight
    }
}
