import QtQuick
import Quorlin

// The row of icon buttons along the bottom of the screen; components add their buttons to it.
Row {
    objectName: "PanelQuickActions"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 18
    spacing: 8
}
