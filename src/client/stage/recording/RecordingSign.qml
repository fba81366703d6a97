import QtQuick
import Quorlin

// The sign that tells everybody in the room that the presentation's voice is being recorded.
Rectangle {
    objectName: "RecordingStatus"
    visible: false
    width: row.implicitWidth + 28
    height: 34
    radius: height / 2
    color: Theme.raised
    border.color: "#E76F51"
    border.width: 2

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 6
            color: "#E63946"

            SequentialAnimation on opacity  {
                loops: Animation.Infinite
                NumberAnimation {
                    to: 0.3
                    duration: 700
                }
                NumberAnimation {
                    to: 1
                    duration: 700
                }
            }
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            strong: true
            size: 14
            text: Language.pick("Kayıt yapılıyor", "Recording")
        }
    }
}
