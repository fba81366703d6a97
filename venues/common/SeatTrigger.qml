import QtQuick
import QtQuick3D
import Quorlin

// The place of one seated avatar: a trigger a little narrower than the seat, so that a neighbour's body stays out of
// it, with the seat's component. The avatar sits facing the node's -Z.
Node {
    id: spot

    property bool chair: false
    property bool bench: false

    GameObject.layer: Layers.Seat
    GameObject.tag: "SeatObjects"

    BoxCollider {
        isTrigger: true
        size: Qt.vector3d(0.5, 1.2, 0.5)
        center: Qt.vector3d(0, 0.6, 0)
    }
    SeatObjScript {
        isChair: spot.chair
        isBank: spot.bench
    }
}
