/*
 * Keeps one extra record for each QObject that needs one and turns changes of visibility or parent
 * into calls to the lifecycle. Records are found through a hash shared by the whole file and keyed
 * by the object's address. Each record is a child of its object, so Qt deletes the two together.
 * Watching climbs from an object to its ancestors, so a change higher up is noticed too.
 */
#include "engine/scene/ObjectInfo.h"

#include "engine/render/Viewport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

#include <QQuickItem>
#include <QtQuick3D/private/qquick3dnode_p.h>

namespace {

// The keys are plain addresses, so an entry must go when its object does. The record's destructor
// sees to that.
QHash<const QObject*, ObjectInfo*> infos;

} // namespace

ObjectInfo::ObjectInfo(QObject& object) : QObject(&object), object(&object)
{
    infos.insert(&object, this);
}

ObjectInfo::~ObjectInfo()
{
    // By now the object may be partly destroyed, so its address serves only as a key.
    infos.remove(object);
}

ObjectInfo* ObjectInfo::Find(const QObject& object)
{
    return infos.value(&object);
}

ObjectInfo& ObjectInfo::Of(QObject& object)
{
    ObjectInfo* info = Find(object);
    // The new record is not lost here: its constructor parents it to the object and enters it in
    // the hash.
    return info ? *info : *new ObjectInfo(object);
}

void ObjectInfo::SetLayer(int next)
{
    // The new layer is stored before the viewport hears of it, and setting the same layer again
    // does nothing.
    if (std::exchange(layer, next) != next)
        Viewport::Current().NoteLayer(*object);
}

void ObjectInfo::WatchActivation()
{
    // Keeps the signals from being connected twice. It also ends the climb early, since a watched
    // ancestor has already passed the watch on to its own parents.
    if (std::exchange(watched, true))
        return;
    wasActiveSelf = GameObject(object).ActiveSelf();
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        connect(item, &QQuickItem::visibleChanged, this, &ObjectInfo::OnVisibleChanged);
        connect(item, &QQuickItem::parentChanged, this, &ObjectInfo::OnParentChanged);
    } else if (auto* node = qobject_cast<QQuick3DNode*>(object)) {
        connect(node, &QQuick3DNode::visibleChanged, this, &ObjectInfo::OnVisibleChanged);
        connect(node, &QQuick3DNode::parentChanged, this, &ObjectInfo::OnParentChanged);
    }
    WatchParent();
}

void ObjectInfo::WatchParent()
{
    if (QObject* parent = GameObject(object).Parent())
        Of(*parent).WatchActivation();
}

void ObjectInfo::OnVisibleChanged()
{
    // An item also reports its ancestors' changes, which their own infos handle.
    if (!dying && GameObject(object).ActiveSelf() != wasActiveSelf)
        Lifecycle::Current().SyncActivation(object);
}

void ObjectInfo::OnParentChanged()
{
    // Qt's destructors detach an object from its parent, and nothing may wake then.
    if (dying || !object->property("parent").value<QObject*>())
        return;
    // The new parent may not have been watched yet. Without this, hiding it later would go
    // unnoticed here.
    WatchParent();
    Lifecycle::Current().SyncActivation(object);
}
