import QtQuick
import QtQuick3D
import Quorlin

// A drawing chair: a seat from which the visitor opens the whiteboard. While the sitter's board is open, everyone
// else sees a tablet held up on the chair. `viewId` must be unique among the scene's views.
Node {
    id: spot

    property int viewId

    GameObject.layer: Layers.Seat
    GameObject.tag: "SeatObjects"

    BoxCollider {
        isTrigger: true
        size: Qt.vector3d(0.5, 1.2, 0.5)
        center: Qt.vector3d(0, 0.6, 0)
    }
    SeatObjScript {
        id: seat

        isChair: true
        isDrawingChair: true
    }
    NetworkView {
        viewId: spot.viewId
    }
    DrawChair {
        seatObjScript: seat
        drawTabletAnimator: tablet
    }
    // Held in front of the sitter's chest, tilted toward them.
    Node {
        id: tablet

        objectName: "ChairTablet"
        y: 0.98
        z: -0.32
        eulerRotation.x: 62

        Block {
            size: Qt.vector3d(0.42, 0.02, 0.3)
            radius: 0.02
            segments: 1
            color: "#2B2D42"
        }
        Block {
            y: 0.012
            size: Qt.vector3d(0.36, 0.006, 0.24)
            radius: 0.01
            segments: 1
            color: "#F4F1EA"
        }
    }
}
