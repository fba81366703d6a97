import QtQuick
import QtQuick3D
import Quorlin

// A crowd of randomly dressed avatars on four steps, for looking the avatar art over.
Scene {
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Color
        clearColor: "#dfe7ee"
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-35, 200, 0)
        brightness: 1.1
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-12, 140, 0)
        brightness: 0.45
    }

    DirectionalLight {
        eulerRotation: Qt.vector3d(-25, -20, 0)
        brightness: 0.55
    }

    SceneCamera {
        objectName: "GalleryCamera"
        position: Qt.vector3d(0, 2.35, -5.6)
        eulerRotation: Qt.vector3d(-9, 180, 0)
        fieldOfView: 44
    }

    Node {
        objectName: "Crowd"

        LoadAvatar {
            id: builder
        }

        AvatarGallery {
            builder: builder
        }
    }
}
