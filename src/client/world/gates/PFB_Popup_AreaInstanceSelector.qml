import QtQuick
import QtQuick.Layouts
import Quorlin

// The area choice of a gate that leads to several areas: one button per area, and a way to stay.
ScreenCanvas {
    id: root

    objectName: "AreaInstanceSelector"
    sortingOrder: Theme.popupOrder

    UIAreaInstancePopupElement {
        id: element

        listArea: list
    }

    Panel {
        anchors.fill: parent
        color: Theme.scrim
        radius: 0
        border.width: 0
    }

    Card {
        anchors.centerIn: parent
        width: 420
        padding: 26
        spacing: 16
        color: Qt.alpha(Theme.panel, 1)

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Icon {
                name: "meeting_room"
                size: 26
                color: WorldColors.outlineColor
            }

            Label {
                Layout.fillWidth: true
                textKey: TextFieldTypes.UIPrefab_InstanceSelector
                size: 17
                strong: true
                wrapMode: Text.Wrap
            }
        }

        Column {
            id: list

            objectName: "AreaList"
            Layout.fillWidth: true
            spacing: 8
        }

        Button {
            objectName: "BTN_CloseAreaChoice"
            Layout.alignment: Qt.AlignHCenter
            kind: Button.Secondary
            textKey: TextFieldTypes.Cancel_Text
            onClicked: element.DestroyPopup()
        }
    }
}
