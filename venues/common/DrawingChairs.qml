import QtQuick
import QtQuick3D
import Quorlin

// A row of drawing chairs facing -Z, named `prefix` and a two-digit number counted from `first`; their views take
// the ids from `firstViewId` on. All cushions and all backs are one draw call each.
Node {
    id: row

    property string prefix: "DrawingChair_"
    property int first: 1
    property int count: 3
    property real spacing: 1.6
    property int firstViewId: 70
    property color color: "#2A9D8F"

    readonly property var places: {
        const list = [];
        for (let index = 0; index < count; ++index) {
            const number = first + index;
            list.push({
                    "name": prefix + (number < 10 ? "0" : "") + number,
                    "x": (index - (count - 1) / 2) * spacing,
                    "view": firstViewId + index
                });
        }
        return list;
    }

    Repeater3D {
        model: row.places
        onObjectAdded: {
            cushions.Refresh();
            backs.Refresh();
        }

        DrawingChair {
            required property var modelData

            objectName: modelData.name
            x: modelData.x
            viewId: modelData.view
        }
    }
    Model {
        geometry: RoundedBox {
            size: Qt.vector3d(0.62, 0.42, 0.58)
            radius: 0.14
        }
        instancing: NodeInstancing {
            id: cushions

            source: row
            offset: Qt.vector3d(0, 0.21, 0)
        }
        materials: [
            PrincipledMaterial {
                baseColor: row.color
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

            source: row
            offset: Qt.vector3d(0, 0.62, 0.24)
        }
        materials: [
            PrincipledMaterial {
                baseColor: Qt.darker(row.color, 1.15)
                roughness: 0.8
            }
        ]
    }
}
