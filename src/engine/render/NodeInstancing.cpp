/*
 * Builds the table of copies that lets one model be drawn many times in a single call. A changed
 * property, a change among the source's children or an explicit refresh only marks the table
 * stale; the places themselves are read when the buffer is asked for. Listed places and child
 * nodes go through the same local function, so offset, scale and tint act alike on both.
 */
#include "engine/render/NodeInstancing.h"

#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>

NodeInstancing::NodeInstancing()
{
    // The properties bound straight to members have no setter here, so their shared notify signal
    // is what marks the table stale.
    connect(this, &NodeInstancing::changed, this, [this] { markDirty(); });
}

void NodeInstancing::SetSource(QQuick3DNode* node)
{
    if (node == source)
        return;
    // Without this the former source's children would go on marking this table stale.
    disconnect(following);
    source = node;
    if (source)
        following = connect(source, &QQuick3DObject::childrenChanged, this, [this] { markDirty(); });
    emit changed();
}

namespace {

/// The places below `parent`: its plain child nodes, and those that a repeater among them made.
void CollectPlaces(const QQuick3DObject& parent, QList<const QQuick3DNode*>& places)
{
    for (const QQuick3DObject* child : parent.childItems()) {
        // A repeater is itself a node, so it has to be tested first or it would be taken for a
        // place.
        if (qobject_cast<const QQuick3DRepeater*>(child))
            CollectPlaces(*child, places);
        else if (const auto* node = qobject_cast<const QQuick3DNode*>(child);
                 node && !qobject_cast<const QQuick3DModel*>(node))
            places.append(node);
    }
}

/// A number of a listed place, or `fallback` where it has none.
float Number(const QVariantMap& place, const char* name, float fallback)
{
    const QVariant value = place.value(QLatin1String(name));
    return value.isValid() ? value.toFloat() : fallback;
}

} // namespace

QByteArray NodeInstancing::getInstanceBuffer(int* instanceCount)
{
    QByteArray buffer;
    int count = 0;
    const auto add = [&](QVector3D position, QQuaternion rotation, QVector3D size, const QVariant& tint) {
        // A place may carry a colour of its own, so that one call draws a varied row.
        const QColor shade = tint.isValid() && tint.canConvert<QColor>() ? tint.value<QColor>() : color;
        // The offset is stretched by the place's size before it is turned: an offset of 0.5 in y
        // at a place with `h` 2 lifts the copy by 1.
        const InstanceTableEntry entry =
            calculateTableEntryFromQuaternion(position + rotation * (offset * size), scale * size, rotation, shade);
        buffer.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
        ++count;
    };
    if (!places.isEmpty()) {
        for (const QVariant& item : std::as_const(places)) {
            const QVariantMap place = item.toMap();
            add(QVector3D(Number(place, "x", 0), Number(place, "y", 0), Number(place, "z", 0)),
                QQuaternion::fromEulerAngles(0, Number(place, "yaw", 0), 0),
                QVector3D(Number(place, "w", 1), Number(place, "h", 1), Number(place, "d", 1)), place.value("tint"));
        }
    } else if (source) {
        QList<const QQuick3DNode*> nodes;
        CollectPlaces(*source, nodes);
        for (const QQuick3DNode* node : std::as_const(nodes))
            add(node->position(), node->rotation(), node->scale(), node->property("tint"));
    }
    if (instanceCount)
        *instanceCount = count;
    return buffer;
}
