import QtQuick
import QtQuick.Layouts
import Quorlin

// One section of the avatar maker's list: a header that opens and closes it, the choices of one head part or
// wearable type, and the colours of the choice made last.
Rectangle {
    id: root

    width: parent ? parent.width : 400
    implicitHeight: column.implicitHeight + 16
    height: implicitHeight
    radius: Theme.radius
    color: closeButton.visible ? Theme.raised : "transparent"
    border.color: closeButton.visible ? WorldColors.outlineColor : Theme.line
    border.width: 1

    AvatarListItemClass {
        id: item

        listTitle: title
        contentSection: content
        colorSection: colours
        openButton: opener
        closeButton: closer
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Label {
                id: title

                Layout.fillWidth: true
                Layout.leftMargin: 6
                size: 14
                strong: true
                elide: Text.ElideRight
            }

            IconButton {
                id: openButton

                objectName: "SectionButtonOn"
                implicitHeight: 36
                kind: Button.Quiet
                sprite: "icon:expand_more"
                tipKey: TextFieldTypes.Avatar_OpenTab

                AvatarSectionClass {
                    id: opener

                    type: AvatarSectionClass.OPEN
                    sectionButton: openButton
                    oppositeButton: closer
                    section: item
                }
            }

            IconButton {
                id: closeButton

                objectName: "SectionButtonOff"
                visible: false
                implicitHeight: 36
                kind: Button.Quiet
                sprite: "icon:expand_less"
                tipKey: TextFieldTypes.Avatar_CloseTab

                AvatarSectionClass {
                    id: closer

                    type: AvatarSectionClass.CLOSE
                    sectionButton: closeButton
                    oppositeButton: opener
                    section: item
                }
            }
        }

        Flow {
            id: content

            objectName: "Choices"
            Layout.fillWidth: true
            spacing: 8
        }

        Flow {
            id: colours

            objectName: "Colours"
            Layout.fillWidth: true
            Layout.bottomMargin: visible && children.length > 0 ? 4 : 0
            spacing: 8
        }
    }
}
