import QtQuick
import QtQuick3D
import Quorlin

// The foyer's own people, there before the first guest: a host on each side of the dance floor, visitors who stroll
// from gate to gate, and some who take a chair in the cafe corners for a while.
Node {
    id: characters

    // Where the strollers go: before each gate, the showcase and the benches.
    Node {
        id: stops

        Node {
            id: stopHall

            objectName: "StrollStop_Hall"
            position: Qt.vector3d(-5.5, 0, -10.2)
        }
        Node {
            id: stopDome

            objectName: "StrollStop_Dome"
            position: Qt.vector3d(5.5, 0, -10.2)
        }
        Node {
            id: stopWorkshop

            objectName: "StrollStop_Workshop"
            position: Qt.vector3d(-12.2, 0, -2)
        }
        Node {
            id: stopExpo

            objectName: "StrollStop_Expo"
            position: Qt.vector3d(12.2, 0, -2)
        }
        Node {
            id: stopShowcase

            objectName: "StrollStop_Showcase"
            position: Qt.vector3d(7.4, 0, 3.6)
        }
        Node {
            id: stopBenches

            objectName: "StrollStop_Benches"
            position: Qt.vector3d(-3, 0, 5.5)
        }
    }

    Node {
        objectName: "WestCharacters"
        position: Qt.vector3d(-6, 0, 0.5)

        NPCManager {
            strollStops: [stopHall, stopDome, stopWorkshop, stopExpo, stopShowcase, stopBenches]
            npcList: [
                NPCAttributes {
                    name: "Deniz"
                    lastName: "Aydın"
                    title: "Host"
                    gender: 2
                },
                NPCAttributes {
                    name: "Can"
                    lastName: "Demir"
                    title: "Guest"
                    gender: 1
                    activity: NPCAttributes.STROLL
                },
                NPCAttributes {
                    name: "Elif"
                    lastName: "Kaya"
                    title: "Guest"
                    gender: 2
                    activity: NPCAttributes.SIT
                }
            ]
        }
    }

    Node {
        objectName: "EastCharacters"
        position: Qt.vector3d(6, 0, 0.5)

        NPCManager {
            strollStops: [stopHall, stopDome, stopWorkshop, stopExpo, stopShowcase, stopBenches]
            npcList: [
                NPCAttributes {
                    name: "Mert"
                    lastName: "Şahin"
                    title: "Host"
                    gender: 1
                },
                NPCAttributes {
                    name: "Ayşe"
                    lastName: "Yıldız"
                    title: "Guest"
                    gender: 2
                    activity: NPCAttributes.STROLL
                },
                NPCAttributes {
                    name: "Emre"
                    lastName: "Çelik"
                    title: "Guest"
                    gender: 1
                    activity: NPCAttributes.SIT
                }
            ]
        }
    }
}
