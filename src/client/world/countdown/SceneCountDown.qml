import QtQuick
import QtQuick3D
import Quorlin

// The room's countdown: large figures at the top of everyone's screen, and confetti in its last seconds. `viewId`
// must be unique among the scene's networked objects.
Node {
    id: root

    property int viewId: 61
    property real seconds: 10

    objectName: "CountDownManager"

    NetworkView {
        viewId: root.viewId
    }
    CountDownManager {
        countDownObj: shown
        confettiObj: confetti
        countdownTimerText: figures
        countdown: root.seconds
    }

    ScreenCanvas {
        objectName: "CountDownCanvas"

        Item {
            anchors.fill: parent

            Rectangle {
                id: shown

                objectName: "CountDown"
                visible: false
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 60
                width: figures.implicitWidth + 64
                height: 84
                radius: 24
                color: Theme.glass
                border.color: Theme.line

                Label {
                    id: figures

                    objectName: "CountDownText"
                    anchors.centerIn: parent
                    size: 44
                    strong: true
                }
            }

            Item {
                id: confetti

                objectName: "Confetti"
                anchors.fill: parent
                visible: false

                ConfettiDisabler {
                }
                Repeater {
                    model: 40

                    Rectangle {
                        id: piece

                        required property int index

                        x: (piece.index * 97) % Math.max(1, piece.parent ? piece.parent.width : 1)
                        width: 10
                        height: 16
                        radius: 3
                        rotation: piece.index * 37
                        color: ["#6C5CE7", "#00B894", "#E17055", "#FDCB6E", "#0984E3"][piece.index % 5]

                        NumberAnimation on y  {
                            running: piece.visible
                            from: -40 - (piece.index * 53) % 300
                            to: (piece.parent ? piece.parent.height : 720) + 40
                            duration: 2600 + (piece.index * 131) % 1400
                            loops: Animation.Infinite
                        }
                    }
                }
            }
        }
    }
}
