import QtQuick
import Quorlin

// One thickness of the board's thickness menu: a dot as wide as its strokes.
Rectangle {
    id: entry

    property int index
    property ThicknessSize thickness
    property color ink
    property UIEvents handler

    width: 42
    height: 42
    radius: 12
    color: area.containsMouse ? "#E3F1EE" : "transparent"
    opacity: hover.iconAlpha

    Rectangle {
        anchors.centerIn: parent
        width: 6 + entry.index * 6
        height: width
        radius: width / 2
        color: entry.ink
        border.color: Qt.rgba(0, 0, 0, 0.2)
    }
    ToolHoverScript {
        id: hover
    }
    MouseArea {
        id: area

        anchors.fill: parent
        hoverEnabled: true
        onEntered: hover.OnPointerEnter()
        onExited: hover.OnPointerExit()
        onClicked: {
            entry.handler.ThicknessSizeEvent(entry.thickness);
            entry.handler.selectThick(entry.index);
        }
    }
}
