import QtQuick
import Quorlin

// The administrators' connection figures, refreshed once a second.
Panel {
    id: root

    objectName: "NetworkMonitorPanel"
    visible: false
    width: figures.implicitWidth + 2 * Theme.gap
    height: figures.implicitHeight + 16
    color: Theme.glass

    NetworkMonitor {
        pingText: ping
        packetLossText: loss
        sendRateText: sendRate
        serializationRateText: serializationRate
        personCountText: persons
        interestGroupText: group
        sceneNameText: scene
        fpsMeter: fps
    }

    // Two columns on a short screen, so that the figures stay clear of the side panels above them.
    Grid {
        id: figures

        x: Theme.gap
        y: 8
        columns: root.parent && root.parent.height < 500 ? 2 : 1
        rowSpacing: 2
        columnSpacing: Theme.gap

        Label {
            id: scene

            objectName: "SceneNameText"
            size: 12
            strong: true
        }
        Label {
            id: ping

            objectName: "PingText"
            size: 12
        }
        Label {
            id: loss

            objectName: "PacketLossText"
            size: 12
        }
        Label {
            id: sendRate

            objectName: "SendRateText"
            size: 12
        }
        Label {
            id: serializationRate

            objectName: "SerializationRateText"
            size: 12
        }
        Label {
            id: persons

            objectName: "PersonCountText"
            size: 12
        }
        Label {
            id: group

            objectName: "InterestGroupText"
            size: 12
        }
        Label {
            id: fps

            objectName: "FpsMeter"
            size: 12
            color: Theme.success
        }
    }
}
