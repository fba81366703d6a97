import QtQuick
import Quorlin

// A heading of the settings menu's tab row.
Item {
    id: root

    property alias text: label.text
    property alias iconName: icon.name
    property bool selected: false
    readonly property SettingTitle title: heading

    signal clicked

    implicitWidth: row.implicitWidth + 28
    implicitHeight: 40

    SettingTitle {
        id: heading

        buttonText: label
        selectedColor: Theme.text
        unSelectedColor: Theme.mutedText
        selectedFont.family: Theme.font
        selectedFont.pixelSize: 16
        selectedFont.bold: true
        unSelectedFont.family: Theme.font
        unSelectedFont.pixelSize: 16
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.selected ? Theme.raised : area.containsMouse ? Qt.alpha(Theme.raised, 0.5) : "transparent"
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Icon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            size: 20
            color: label.color
        }
        Label {
            id: label

            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Rectangle {
        visible: root.selected
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 24
        height: 3
        radius: 2
        color: WorldColors.outlineColor
    }

    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
