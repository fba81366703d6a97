import QtQuick
import QtQuick3D
import Quorlin

// The hall's achievement: stepping up onto the stage.
Node {
    Node {
        objectName: "StageAchievement"
        position: Qt.vector3d(0, 0.6, -11.6)

        BoxCollider {
            isTrigger: true
            size: Qt.vector3d(13, 2, 5.4)
            center: Qt.vector3d(0, 1, 0)
        }
        AchievementObject {
            achievementID: 4
        }
    }
}
