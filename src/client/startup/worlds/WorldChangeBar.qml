import QtQuick
import QtQuick.Layouts
import Quorlin

// The start scene's line that names the world about to be entered, and opens the choice of another.
Panel {
    objectName: "WorldChangePanel"
    implicitWidth: row.implicitWidth + 24
    implicitHeight: Theme.controlHeight + 12
    color: Theme.glass

    WorldChangePanel {
        id: panel

        currentWorldText: worldText
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 6
        spacing: 10

        Icon {
            name: "public"
            size: 20
            color: WorldColors.outlineColor
        }

        Label {
            id: worldText

            objectName: "CurrentWorldText"
            size: 14
        }

        Button {
            objectName: "BTN_ChangeWorldLauncher"
            implicitHeight: 36
            kind: Button.Secondary
            textSize: 13
            textKey: TextFieldTypes.ChangeWorldLauncher_Text
            onClicked: panel.ChangeWorldButtonEvent()
        }
    }
}
