#include "engine/render/NodeInstancing.h"

#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3drepeater_p.h>

NodeInstancing::NodeInstancing()
{
    connect(this, &NodeInstancing::changed, this, [this] { markDirty(); });
}

void NodeInstancing::SetSource(QQuick3DNode* node)
{
    if (node == source)
        return;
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
        if (qobject_cast<const QQuick3DRepeater*>(child))
            CollectPlaces(*child, places);
        else if (const auto* node = qobject_cast<const QQuick3DNode*>(child);
                 node && !qobject_cast<const QQuick3DModel*>(node))
            places.append(node);
    }
}

} // namespace

QByteArray NodeInstancing::getInstanceBuffer(int* instanceCount)
{
    QByteArray buffer;
    int count = 0;
    QList<const QQuick3DNode*> places;
    if (source)
        CollectPlaces(*source, places);
    for (const QQuick3DNode* node : std::as_const(places)) {
        const QQuaternion rotation = node->rotation();
        const QVector3D position = node->position() + rotation * (offset * node->scale());
        // A place may carry a colour of its own, so that one call draws a varied row.
        const QVariant tint = node->property("tint");
        const QColor shade = tint.canConvert<QColor>() ? tint.value<QColor>() : color;
        const InstanceTableEntry entry =
            calculateTableEntryFromQuaternion(position, scale * node->scale(), rotation, shade);
        buffer.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
        ++count;
    }
    if (instanceCount)
        *instanceCount = count;
    return buffer;
}
