import QtQuick
import QtQuick.Templates as T
import Quorlin

// A thin bar that shows only when there is something to scroll.
T.ScrollBar {
    id: root

    implicitWidth: 10
    implicitHeight: 10
    padding: 2
    minimumSize: 0.08
    visible: size < 1
    hoverEnabled: true

    contentItem: Rectangle {
        radius: 3
        color: Qt.alpha(Theme.mutedText, root.hovered || root.pressed ? 0.9 : 0.45)
    }
}
