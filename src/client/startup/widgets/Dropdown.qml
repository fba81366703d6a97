import QtQuick
import QtQuick.Templates as T
import Quorlin

// A choice among the texts of its model.
T.ComboBox {
    id: root

    implicitWidth: 220
    implicitHeight: Theme.controlHeight
    leftPadding: 14
    rightPadding: 38
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: FieldFrame {
        focused: root.visualFocus || root.down
        hovered: root.hovered
    }

    contentItem: Label {
        text: root.displayText
        size: 15
        elide: Text.ElideRight
    }

    indicator: Icon {
        x: root.width - width - 10
        y: (root.height - height) / 2
        name: "expand_more"
        color: Theme.mutedText
    }

    delegate: T.ItemDelegate {
        id: option

        required property var modelData
        required property int index

        objectName: "Option" + index
        width: ListView.view.width
        height: 38
        leftPadding: 10
        hoverEnabled: true

        background: Rectangle {
            radius: 8
            color: option.hovered ? Theme.raisedHover : "transparent"
        }

        contentItem: Label {
            text: option.modelData
            size: 15
            elide: Text.ElideRight
        }
    }

    popup: T.Popup {
        y: root.height + 4
        width: root.width
        implicitHeight: Math.min(options.contentHeight, 6.5 * 38) + 2 * padding
        padding: 6
        margins: 4
        transformOrigin: T.Popup.TopLeft
        // Popups live in the window's overlay, outside the scaled canvas.
        onAboutToShow: scale = root.mapToItem(null, 1, 0).x - root.mapToItem(null, 0, 0).x

        background: Rectangle {
            radius: Theme.radius
            color: Theme.raised
            border.color: Theme.line
        }

        contentItem: ListView {
            id: options

            clip: true
            model: root.delegateModel
            currentIndex: root.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds

            highlight: Rectangle {
                radius: 8
                color: Qt.alpha(WorldColors.color, 0.6)
            }

            T.ScrollBar.vertical: ScrollBar {
            }
        }
    }
}
