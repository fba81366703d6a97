import QtQuick
import QtQuick3D
import Quorlin

// The developer's overlay over every screen: a small "?" in the top-left corner opens the collected lines with the
// live frame figures above them. It outlives the scene that made it, whose bindings go with that scene, so it is
// worked from C++ and its places are fixed when it is made.
Node {
    objectName: "GlobalDebug"

    GlobalDebug {
        showButton: showButton
        clearButton: clearButton
        panel: panel
        scrollView: scroll
        linesLabel: lines
        figuresLabel: figures
    }

    ScreenCanvas {
        sortingOrder: Theme.toastOrder + 50

        Button {
            id: showButton

            objectName: "BTN_Debug"
            // The top edge's middle is free on every screen. Anchors hold without the bindings of the scene.
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 2
            implicitWidth: 26
            implicitHeight: 26
            radius: 13
            horizontalPadding: 0
            kind: Button.Quiet
            text: "?"
            textSize: 13
            opacity: hovered ? 1 : 0.55
        }

        Panel {
            id: panel

            objectName: "DebugPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 32
            width: 400
            height: 400
            color: "#F51C1D3F"
            radius: 12

            Label {
                id: figures

                objectName: "DebugFigures"
                x: 12
                y: 10
                width: 376
                color: "#8FD3FF"
                font.family: "monospace"
                size: 13
            }

            Flickable {
                id: scroll

                x: 12
                y: 34
                width: 376
                height: 356
                contentHeight: column.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: column

                    width: 376
                    spacing: 8

                    Label {
                        id: lines

                        objectName: "DebugLines"
                        width: 376
                        color: "#F6F6FF"
                        wrapMode: Text.WrapAnywhere
                        font.family: "monospace"
                        size: 13
                    }
                    Button {
                        id: clearButton

                        objectName: "BTN_DebugClear"
                        kind: Button.Secondary
                        implicitHeight: 32
                        text: "Clear"
                    }
                }
            }
        }
    }
}
