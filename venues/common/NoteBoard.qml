import QtQuick
import QtQuick3D
import Quorlin

// A cork note board on two legs, standing on its node's origin and facing +Z. A visitor pins their personal note to
// it with a click; everyone in the room sees the note and its author. `viewId` must be unique among the scene's
// networked objects.
Node {
    id: board

    property int viewId
    property color frameColor: "#8A6A55"
    property real width: 1.8
    property real boardHeight: 1.2
    property real lift: 1.5

    NetworkView {
        id: view

        viewId: board.viewId
    }
    NoteAreaController {
        thisPhotonView: view
        inputText: note
        playerName: author
    }

    Post {
        x: -board.width / 2 + 0.12
        radius: 0.05
        height: board.lift
        color: board.frameColor
    }
    Post {
        x: board.width / 2 - 0.12
        radius: 0.05
        height: board.lift
        color: board.frameColor
    }
    Block {
        y: board.lift
        size: Qt.vector3d(board.width + 0.12, board.boardHeight + 0.12, 0.08)
        radius: 0.04
        color: board.frameColor
    }
    // The cork, which takes the clicks.
    Node {
        objectName: "NoteFace"
        y: board.lift
        z: 0.05

        GameObject.tag: "NotePanel"

        Block {
            size: Qt.vector3d(board.width, board.boardHeight, 0.03)
            radius: 0.02
            segments: 1
            color: "#D9B382"
            roughness: 0.95
        }
        BoxCollider {
            size: Qt.vector3d(board.width, board.boardHeight, 0.1)
        }
    }
    // The paper of the note, with its text and its author, a little in front of the cork.
    Node {
        y: board.lift
        z: 0.075

        Block {
            size: Qt.vector3d(board.width * 0.82, board.boardHeight * 0.78, 0.01)
            radius: 0.01
            segments: 1
            color: "#FFF6C7"
            roughness: 0.9
        }
        Node {
            z: 0.01
            scale: Qt.vector3d(0.004, 0.004, 1)

            Label {
                id: note

                x: -width / 2
                y: -height / 2 - 20
                width: board.width * 0.76 / 0.004
                height: board.boardHeight * 0.5 / 0.004
                color: "#4A3B2A"
                size: 34
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Label {
                id: author

                x: -width / 2
                y: board.boardHeight * 0.26 / 0.004 - height
                width: board.width * 0.76 / 0.004
                color: "#8A6A55"
                size: 26
                strong: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
    // A pin at the top of the paper.
    Ball {
        y: board.lift + board.boardHeight * 0.36
        z: 0.09
        radius: 0.035
        color: "#E76F51"
    }
}
