import QtQuick
import QtQuick3D
import Quorlin

// Rows of padded seats facing -Z, optionally curved around a point ahead. Each seat is a seat trigger named `prefix`
// and a two-digit number counted from `first`; all cushions and all backs are one draw call each.
Node {
    id: seating

    property string prefix: "Seat_"
    property int first: 1
    property int rows: 4
    property int columns: 8
    property real spacing: 0.9
    property real rowSpacing: 1.3
    // Rows climb by this much each, as in a raked hall.
    property real rise: 0
    // The distance to the point that the rows curve around; 0 keeps them straight.
    property real curve: 0
    property color color: "#E76F51"

    // Where each seat stands, worked out here so that the seats themselves need nothing but their entry.
    readonly property var places: {
        const list = [];
        for (let index = 0; index < rows * columns; ++index) {
            const row = Math.floor(index / columns);
            const across = (index % columns - (columns - 1) / 2) * spacing;
            const radius = curve + row * rowSpacing;
            const angle = curve > 0 ? across / radius : 0;
            const number = first + index;
            list.push({
                    "name": prefix + (number < 10 ? "0" : "") + number,
                    "x": curve > 0 ? radius * Math.sin(angle) : across,
                    "y": row * rise,
                    "z": curve > 0 ? radius * Math.cos(angle) - curve : row * rowSpacing,
                    "yaw": angle * 180 / Math.PI
                });
        }
        return list;
    }

    Repeater3D {
        model: seating.places
        onObjectAdded: {
            cushions.Refresh();
            backs.Refresh();
        }

        SeatTrigger {
            required property var modelData

            objectName: modelData.name
            x: modelData.x
            y: modelData.y
            z: modelData.z
            eulerRotation.y: modelData.yaw
        }
    }
    Model {
        geometry: RoundedBox {
            size: Qt.vector3d(0.62, 0.42, 0.58)
            radius: 0.14
        }
        instancing: NodeInstancing {
            id: cushions

            source: seating
            offset: Qt.vector3d(0, 0.21, 0)
        }
        materials: [
            PrincipledMaterial {
                baseColor: seating.color
                roughness: 0.8
            }
        ]
    }
    Model {
        geometry: RoundedBox {
            size: Qt.vector3d(0.62, 0.55, 0.14)
            radius: 0.06
        }
        instancing: NodeInstancing {
            id: backs

            source: seating
            offset: Qt.vector3d(0, 0.62, 0.24)
        }
        materials: [
            PrincipledMaterial {
                baseColor: Qt.darker(seating.color, 1.15)
                roughness: 0.8
            }
        ]
    }
}
