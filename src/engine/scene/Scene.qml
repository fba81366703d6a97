import QtQuick
import QtQuick3D

// The root of every scene: 3D nodes, and ScreenCanvas nodes that hold the interface.
Node {
    // Sky, fog and effects of the main view; plain when unset.
    property SceneEnvironment environment
}
