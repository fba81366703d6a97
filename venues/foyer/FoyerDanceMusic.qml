import QtQuick
import QtQuick3D
import Quorlin

// The dance floor's music: the room hears the same song at the same moment, but only on the floor.
Node {
    objectName: "DanceFloorMusic"
    position: Qt.vector3d(0, 0, -3)

    NetworkView {
        viewId: 62
    }
    BoxCollider {
        isTrigger: true
        center: Qt.vector3d(0, 1, 0)
        size: Qt.vector3d(8, 2, 8)
    }
    AudioSource {
        id: player

        spatial: false
        volumeParameter: "MusicVol"
    }
    MusicPlayerController {
        musicPlayer: player
        musicList: ["Song0.wav", "Song1.wav", "Song2.wav", "Song3.wav", "Song4.wav", "Song5.wav", "Song6.wav", "Song7.wav"]
    }
}
