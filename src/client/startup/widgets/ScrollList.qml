import QtQuick
import QtQuick.Templates as T
import Quorlin

// A scrolling column. Code adds rows by instantiating them under `content`; a row should be as wide as its parent.
Flickable {
    id: root

    default property alias rows: column.data
    readonly property Item content: column
    property alias spacing: column.spacing
    // Keeps the newest row in view as the list grows.
    property bool followsEnd: false

    implicitWidth: 280
    implicitHeight: 200
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onContentHeightChanged: if (followsEnd)
        contentY = Math.max(0, contentHeight - height)

    T.ScrollBar.vertical: ScrollBar {
    }

    Column {
        id: column

        width: root.width - 12
        spacing: 8
    }
}
