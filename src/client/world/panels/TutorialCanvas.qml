import QtQuick
import Quorlin

// The full guide to a world, over everything else.
Item {
    id: root

    signal close

    objectName: "TutorialCanvas"
    anchors.fill: parent
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "#66000000"

        MouseArea {
            anchors.fill: parent
            onClicked: root.close()
        }
    }

    Panel {
        anchors.centerIn: parent
        width: Math.min(560, parent.width - 2 * Theme.gap)
        height: Math.min(guide.implicitHeight + 2 * Theme.gap, parent.height - 2 * Theme.gap)

        Column {
            id: guide

            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            spacing: 10

            Item {
                width: parent.width
                height: 32

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    strong: true
                    size: Theme.textSize + 2
                    text: Language.pick("Rehber", "Guide")
                }
                PFB_UI_Button_Square_QuickActions_Icon {
                    objectName: "TutorialCloseBut"
                    anchors.right: parent.right
                    implicitHeight: 32
                    sprite: "icon:close"
                    tip: Language.pick("Kapat", "Close")
                    onClicked: root.close()
                }
            }
            Grid {
                columns: root.width > 700 ? 2 : 1
                columnSpacing: 16
                rowSpacing: 8

                Repeater {
                    model: [["directions_walk", Language.pick("Yürü: W A S D, ya da ekranı sürükle.", "Walk: W A S D, or drag on the screen.")], ["event_seat", Language.pick("Otur: bir koltuğa yaklaş, Otur'a bas.", "Sit: walk up to a seat and press Sit down.")], ["waving_hand", Language.pick("Selamla: alttaki çubuktan bir hareket seç.", "Greet: pick a gesture from the bar below.")], ["chat", Language.pick("Sohbet: sağ alttaki balon.", "Chat: the bubble at the bottom right.")], ["sticky_note_2", Language.pick("Not: notunu yaz, bir panoya tıkla.", "Notes: write yours, then click a board.")], ["explore", Language.pick("Alanlar: sol üstteki pusula.", "Areas: the compass at the top left.")], ["mic", Language.pick("Mikrofon: sol alttaki düğme.", "Microphone: the button at the bottom left.")], ["settings", Language.pick("Ayarlar: müzik ve görüntü kalitesi.", "Settings: music and picture quality.")]]

                    Row {
                        required property var modelData

                        spacing: 8

                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: parent.modelData[0]
                            size: 20
                            color: WorldColors.outlineColor
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 220
                            size: 14
                            wrapMode: Text.Wrap
                            text: parent.modelData[1]
                        }
                    }
                }
            }
        }
    }
}
