import QtQuick
import QtQuick.Layouts
import Quorlin

// A panel that stacks its children and is as tall as they need.
Panel {
    id: root

    default property alias content: column.data
    property int padding: 24
    property alias spacing: column.spacing

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: root.padding
        spacing: Theme.gap
    }
}
