import QtQuick
import Quorlin

// The file share's messages on the local player's screen: the progress of a file on its way, that it arrived, or
// why it was not sent. The user list's rows hand their files to the uploader here.
Item {
    id: root

    anchors.fill: parent

    FileShareScript {
        uploadingProgressCanvas: progress
        uploadSuccesCanvas: done
        uploadDeniedCanvas: denied
        uploadDeniedText: denied.message
        uploadingPercentText: percent
        uploadingFill: fill
    }

    Panel {
        id: progress

        objectName: "FileShareProgress"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 84
        width: Math.min(360, parent.width - 2 * Theme.gap)
        height: 64
        color: Theme.glass

        Icon {
            id: icon

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 12
            size: 20
            name: "attach_file"
            color: WorldColors.outlineColor
        }
        Label {
            anchors.left: icon.right
            anchors.leftMargin: 8
            anchors.verticalCenter: icon.verticalCenter
            size: Theme.captionSize
            color: Theme.mutedText
            text: Language.pick("Dosya gönderiliyor", "Sending the file")
        }
        Label {
            id: percent

            objectName: "FileSharePercent"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: icon.verticalCenter
            size: Theme.captionSize
            strong: true
            text: "%0"
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12
            height: 10
            radius: 5
            color: Theme.raised

            Picture {
                id: fill

                anchors.fill: parent
                radius: 5
                color: WorldColors.outlineColor
                fill: 0
            }
        }
    }

    // Closes itself a few seconds after it shows.
    Panel {
        id: done

        objectName: "FileShareSent"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 84
        width: sentRow.width + 32
        height: 52
        color: Theme.glass

        DisableObjectTimer {
            disableTime: 4
        }
        Row {
            id: sentRow

            anchors.centerIn: parent
            spacing: 8

            Icon {
                name: "check_circle"
                size: 22
                color: Theme.success
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                strong: true
                text: Language.pick("Dosya gönderildi; karşı taraf onaylayınca açılır.", "The file is sent; it opens once they accept it.")
            }
        }
    }

    PopupPanel {
        id: denied

        objectName: "FileShareDenied"
        visible: false
        iconName: "block"
        accent: Theme.danger

        Button {
            objectName: "BTN_FileShareDeniedOK"
            width: 140
            textKey: TextFieldTypes.OK_Button
            onClicked: denied.visible = false
        }
    }
}
