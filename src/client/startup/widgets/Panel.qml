import QtQuick
import Quorlin

// A rounded surface for other widgets. Presses and the wheel stop here instead of reaching what lies behind.
Rectangle {
    color: Theme.panel
    radius: Theme.panelRadius
    border.color: Theme.line

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
