import QtQuick
import QtQuick.Templates as T
import Quorlin

// The themed button. With a sprite and no text it is an icon button; with both, the icon leads the text.
T.Button {
    id: root

    enum Kind {
        Primary,
        Secondary,
        Quiet,
        Danger
    }

    property int kind: Button.Primary
    property int textKey: -1
    property alias sprite: theming.iconSprite
    property real radius: Theme.radius
    property int textSize: 14
    readonly property alias companion: theming

    // The companion fills these in.
    property color normalColor
    property color highlightedColor
    property color pressedColor
    property color selectedColor
    property color disabledColor
    property color buttonOutline

    readonly property bool iconOnly: theming.buttonType === UIButtonCompanion.IMAGE

    text: Language.text(textKey)
    implicitWidth: iconOnly ? implicitHeight : content.implicitWidth + leftPadding + rightPadding
    implicitHeight: Theme.controlHeight
    horizontalPadding: iconOnly ? 0 : 18
    hoverEnabled: true
    // A click must not take the keyboard, or the space bar would repeat it in the world.
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: root.radius
        color: !root.enabled ? root.disabledColor : root.down ? root.pressedColor : root.hovered ? root.highlightedColor : root.activeFocus ? root.selectedColor : root.normalColor
        border.color: root.visualFocus ? WorldColors.outlineColor : root.buttonOutline
        border.width: root.visualFocus ? 2 : 1

        Behavior on color  {
            enabled: root.hovered

            ColorAnimation {
                duration: theming.fadeDuration * 1000
            }
        }
    }

    contentItem: Item {
        Row {
            id: content

            anchors.centerIn: parent
            spacing: 8

            Picture {
                id: picture

                visible: root.sprite !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: root.iconOnly ? Math.round(root.height * 0.55) : 20
                height: width
                sprite: root.sprite
            }

            Label {
                id: label

                visible: !root.iconOnly
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                size: root.textSize
                strong: true
                font.letterSpacing: 0.3
            }
        }
    }

    UIButtonCompanion {
        id: theming

        text: label
        icon: picture
        buttonType: root.text === "" && root.sprite !== "" ? UIButtonCompanion.IMAGE : UIButtonCompanion.TEXT
        isNotGlobal: root.kind !== Button.Primary
        isHighlightNotGlobal: root.kind !== Button.Primary
        isHighlightColorDifferent: true
        mainColor: root.kind === Button.Danger ? Theme.danger : root.kind === Button.Quiet ? Qt.alpha(Theme.raised, 0) : Theme.raised
        highlightColor: root.kind === Button.Danger ? Qt.lighter(Theme.danger, 1.15) : Theme.raisedHover
        toggleColor: WorldColors.color
        outlineType: root.kind === Button.Quiet ? UIButtonCompanion.OFF : UIButtonCompanion.ON
        outlineOffset: 8
    }
}
