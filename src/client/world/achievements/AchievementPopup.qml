import QtQuick
import Quorlin

// The popup of an achievement just unlocked: its picture, name and description, near the top of the screen.
Rectangle {
    id: root

    readonly property alias display: display

    objectName: "AchievementPopup"
    visible: false
    anchors.horizontalCenter: parent.horizontalCenter
    y: 150
    width: Math.max(text.width, 260) + 96
    height: text.height + 32
    radius: 16
    color: Theme.raised
    border.color: WorldColors.outlineColor

    UIAchievementDisplay {
        id: display

        achievementName: name
        achievementDescription: description
        achievementImage: picture
    }

    Picture {
        id: picture

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        color: Theme.success
    }
    Column {
        id: text

        x: 80
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            textKey: TextFieldTypes.Achievement_Text
            size: Theme.textSize - 3
            color: Theme.success
        }
        Label {
            id: name

            objectName: "AchievementName"
            strong: true
        }
        Label {
            id: description

            objectName: "AchievementDescription"
            width: Math.min(implicitWidth, 460)
            wrapMode: Text.Wrap
        }
    }
}
