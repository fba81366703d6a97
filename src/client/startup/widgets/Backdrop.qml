import QtQuick

// The ground of the screens that come before a world.
Image {
    anchors.fill: parent
    source: Qt.resolvedUrl("backdrop.svg")
    sourceSize.width: 1600
    fillMode: Image.PreserveAspectCrop
}
