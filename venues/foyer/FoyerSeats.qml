import QtQuick
import QtQuick3D
import Quorlin
import "common"

// Where visitors sit and dance in the foyer: a seat on each chair of the cafe corners, facing its table, and the
// trigger over the dance floor that offers the dance buttons and the dance floor's achievement.
Node {
    id: places

    // The cafe tables by the entrance, each with three chairs around it.
    readonly property var tables: [[-10.2, 9.4], [10.2, 9.4], [-7.6, 11], [7.6, 11]]
    readonly property var chairs: {
        const list = [];
        for (const t of tables)
            for (const a of [30, 150, 270]) {
                const r = a * Math.PI / 180;
                list.push({
                        "name": "CafeChair_" + (list.length + 1),
                        "x": t[0] + Math.cos(r) * 0.85,
                        "z": t[1] + Math.sin(r) * 0.85,
                        "yaw": Math.atan2(Math.cos(r), Math.sin(r)) * 180 / Math.PI
                    });
            }
        return list;
    }

    Repeater3D {
        model: places.chairs

        SeatTrigger {
            required property var modelData

            objectName: modelData.name
            x: modelData.x
            z: modelData.z
            eulerRotation.y: modelData.yaw
            chair: true
        }
    }

    Node {
        objectName: "DanceAreaTrigger"
        position: Qt.vector3d(0, 0, -3)

        CylinderCollider {
            isTrigger: true
            radius: 3.8
            height: 2
            center: Qt.vector3d(0, 1, 0)
        }
        AchievementObject {
            achievementObjectType: AchievementObject.MULTIPLE
            achievementID: 3
        }
    }
}
