import QtQuick3D
import Quorlin

// A networked creation for the tests: its stream is the pose, then the tally's count and label.
Node {
    NetworkView {
    }
    TransformView {
    }
    Tally {
    }
}
