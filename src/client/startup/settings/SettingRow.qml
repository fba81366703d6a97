import QtQuick
import Quorlin

// One described line of a settings tab: a title on the left, its control on the right, and a glow while the
// pointer is over it, which also puts its description in the menu's box.
Item {
    id: root

    default property alias control: slot.data
    property alias title: caption.text
    property alias detail: detailLabel.text
    property alias descriptionTitle: hovering.description_title
    property alias descriptionContent: hovering.description_content
    readonly property Item detailItem: detailLabel

    width: parent ? parent.width : 400
    height: Math.max(52, slot.childrenRect.height + 12)

    SettingElementHovering {
        id: hovering

        highlight: glow
    }

    Rectangle {
        id: glow

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.raised
        border.color: WorldColors.outlineColor
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.right: slot.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Label {
            id: caption

            width: parent.width
            strong: true
            size: 15
            elide: Text.ElideRight
        }
        Label {
            id: detailLabel

            visible: text !== ""
            width: parent.width
            size: Theme.captionSize
            color: Theme.mutedText
            elide: Text.ElideRight
        }
    }

    Item {
        id: slot

        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
