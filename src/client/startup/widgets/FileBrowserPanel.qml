import QtQuick
import QtQuick.Templates as T
import Quorlin

// The in-app file browser over whatever scene is showing: a folder's contents, a filter, and load and cancel.
ScreenCanvas {
    id: root

    objectName: "FileBrowser"
    sortingOrder: Theme.popupOrder

    FileBrowser {
        id: browser

        titleText: title
        loadButton: load
        folderField: folder
        filterDropdown: filter
    }

    Panel {
        anchors.fill: parent
        color: Theme.scrim
        radius: 0
        border.width: 0
    }

    Panel {
        id: frame

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 720)
        height: Math.min(parent.height - 2 * Theme.margin, 560)
        color: Qt.alpha(Theme.panel, 1)

        Row {
            id: header

            x: Theme.margin
            y: Theme.margin
            spacing: Theme.gap

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "folder_open"
                color: WorldColors.outlineColor
            }
            Label {
                id: title

                objectName: "FileBrowserTitle"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.headingSize
                strong: true
            }
        }

        Row {
            id: location

            x: Theme.margin
            anchors.top: header.bottom
            anchors.topMargin: Theme.gap
            width: frame.width - 2 * Theme.margin
            spacing: 8

            IconButton {
                objectName: "FileBrowserUp"
                sprite: "icon:arrow_upward"
                tip: Language.pick("Üst klasör", "Up one folder")
                onClicked: browser.GoUp()
            }
            InputField {
                id: folder

                objectName: "FileBrowserFolder"
                width: location.width - 52 - filter.width - 16
                iconName: "folder"
                onAccepted: browser.OpenTypedFolder()
            }
            Dropdown {
                id: filter

                objectName: "FileBrowserFilter"
                width: 180
                onActivated: index => browser.ChooseFilter(index)
            }
        }

        Rectangle {
            id: well

            x: Theme.margin
            anchors.top: location.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: buttons.top
            anchors.bottomMargin: Theme.gap
            width: frame.width - 2 * Theme.margin
            radius: Theme.radius
            color: Theme.sunken

            ListView {
                id: rows

                objectName: "FileBrowserRows"
                anchors.fill: parent
                anchors.margins: 6
                clip: true
                model: browser.entries
                boundsBehavior: Flickable.StopAtBounds

                // Rows only show; a tap is read here, where the browser is in reach. It lies on the list's content, so
                // the point is in the rows' own coordinates.
                TapHandler {
                    onTapped: point => browser.Activate(rows.indexAt(point.position.x, point.position.y))
                }

                T.ScrollBar.vertical: ScrollBar {
                }

                delegate: Rectangle {
                    id: row

                    required property var modelData

                    objectName: "Entry_" + modelData.name
                    width: ListView.view.width - 12
                    height: 40
                    radius: 8
                    color: modelData.chosen ? Qt.alpha(WorldColors.color, 0.6) : hover.hovered ? Theme.raisedHover : "transparent"

                    HoverHandler {
                        id: hover
                    }

                    Row {
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: row.modelData.folder ? "folder" : "description"
                            size: 22
                            color: row.modelData.folder ? WorldColors.outlineColor : Theme.mutedText
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: row.width - 60
                            text: row.modelData.name
                            size: 15
                            elide: Text.ElideMiddle
                        }
                    }
                }
            }

            Label {
                visible: rows.count === 0
                anchors.centerIn: parent
                color: Theme.mutedText
                text: Language.pick("Bu klasör boş.", "This folder is empty.")
            }
        }

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.margin
            spacing: Theme.gap

            Button {
                objectName: "FileBrowserCancel"
                kind: Button.Secondary
                text: Language.pick("İptal", "Cancel")
                onClicked: browser.Cancel()
            }
            Button {
                id: load

                objectName: "FileBrowserLoad"
                onClicked: browser.Confirm()
            }
        }
    }
}
