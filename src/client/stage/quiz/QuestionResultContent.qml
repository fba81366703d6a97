import QtQuick
import Quorlin

// One participant's result in the presenter's quiz results.
Rectangle {
    width: parent ? parent.width : 480
    height: result.implicitHeight + 20
    radius: Theme.radius
    color: Theme.raised

    QuestionResultElement {
        resultText: result
    }

    Label {
        id: result

        objectName: "QuizResultText"
        x: 12
        width: parent.width - 24
        anchors.verticalCenter: parent.verticalCenter
        size: 14
        wrapMode: Text.Wrap
    }
}
