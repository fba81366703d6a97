import QtQuick
import Quorlin

// One colour or stamp of a tool, as a round button of the board's palette.
Item {
    id: root

    property color swatch
    property color swatchEnd: swatch
    property string stamp
    property bool applyColor: true
    property string tip
    readonly property ToolContent content: choice

    signal clicked

    width: 46
    height: 46

    ToolContent {
        id: choice

        startColor: root.swatch
        endColor: root.swatchEnd
        sprite: root.stamp
        applyColor: root.applyColor
    }
    Rectangle {
        anchors.centerIn: parent
        width: choice.isSelected ? 46 : 38
        height: width
        radius: width / 2
        color: "transparent"
        border.color: "#264653"
        border.width: choice.isSelected ? 3 : 0

        Behavior on width  {
            NumberAnimation {
                duration: 100
            }
        }
    }
    Rectangle {
        visible: root.stamp === ""
        anchors.centerIn: parent
        width: area.containsMouse ? 36 : 32
        height: width
        radius: width / 2
        border.color: Qt.rgba(0, 0, 0, 0.18)
        gradient: Gradient {
            GradientStop {
                position: 0
                color: root.swatch
            }
            GradientStop {
                position: 1
                color: root.swatchEnd
            }
        }
    }
    Rectangle {
        visible: root.stamp !== ""
        anchors.centerIn: parent
        width: 38
        height: 38
        radius: 12
        color: area.containsMouse ? "#EEF4F6" : "#FFFFFF"
        border.color: "#D5DDE2"

        StampIcon {
            anchors.centerIn: parent
            width: 28
            height: 28
            shape: root.stamp
            color: root.swatch
        }
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    Tooltip {
        text: root.tip
    }
}
