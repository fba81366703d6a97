import QtQuick
import QtQuick3D
import Quorlin

// One stroke of the whiteboard: drawn here while its author's finger moves, then made in every client of the room
// from what its author streams.
Node {
    NetworkView {
    }
    LinePart {
    }
    RendererSync {
    }
}
