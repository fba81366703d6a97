/*
 * Carries out handle operations on two kinds of object, Qt Quick items and Qt Quick 3D nodes, so
 * many methods branch on which one the handle holds. Require turns a null handle into
 * MissingReference before the object is touched. Searches descend through Children and activity
 * checks climb through Parent, so those two and SetParent must agree on who belongs to whom.
 * Positions and rotations pass through Mirrored on their way into and out of Qt. Tags, layers and
 * component lists live in ObjectInfo.
 */
#include "engine/scene/GameObject.h"

#include "engine/render/Viewport.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScreenCanvas.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick3D/private/qquick3dnode_p.h>

namespace {

QQuick3DNode& NodeOf(QObject& object)
{
    if (auto* node = qobject_cast<QQuick3DNode*>(&object))
        return *node;
    throw std::runtime_error("\"" + object.objectName().toStdString() + "\" is not a 3D node");
}

/// Visits `object` and its descendants in tree order until `visit` returns true; returns whether it did.
template <class Visit>
bool Walk(GameObject object, Inactive inactive, const Visit& visit)
{
    // An inactive object hides its whole subtree, whatever its descendants' own flags say.
    // Ancestors of the starting object are not asked, so a search that starts below a hidden
    // object still runs.
    if (inactive == Inactive::Skip && !object.ActiveSelf())
        return false;
    return visit(object)
           || std::ranges::any_of(object.Children(), [&](GameObject child) { return Walk(child, inactive, visit); });
}

template <class Match>
GameObject FirstMatch(GameObject root, Inactive inactive, const Match& match)
{
    // Serves both as the result and as the signal to stop. The root is tested too, which is why
    // FindChild has to rule it out.
    GameObject found;
    Walk(root, inactive, [&](GameObject object) {
        if (match(object))
            found = object;
        return found != nullptr;
    });
    return found;
}

[[noreturn]] void NoSuchProperty(const QObject& object, const char* name)
{
    throw std::runtime_error(std::string(object.metaObject()->className()) + " \"" + object.objectName().toStdString()
                             + "\" has no fitting property " + name);
}

} // namespace

QObject& GameObject::Require() const
{
    if (!object)
        throw MissingReference();
    return *object;
}

GameObject GameObject::World()
{
    return Viewport::Current().World();
}

GameObject GameObject::Create(const QString& name, GameObject parent)
{
    // Nothing owns the node until SetParent below gives it a parent, which is the scene's root
    // when `parent` is null.
    const GameObject created = new QQuick3DNode;
    created.SetName(name);
    created.SetParent(parent);
    return created;
}

GameObject GameObject::Find(const QString& name, Inactive inactive)
{
    // Unnamed objects have an empty name, so without the first test an empty search would return
    // one of them.
    return FirstMatch(World(), inactive, [&](GameObject other) { return !name.isEmpty() && other.Name() == name; });
}

GameObject GameObject::FindWithTag(const QString& tag, Inactive inactive)
{
    return FirstMatch(World(), inactive, [&](GameObject other) { return other.Tag() == tag; });
}

std::vector<GameObject> GameObject::FindAllWithTag(const QString& tag, Inactive inactive)
{
    std::vector<GameObject> found;
    Walk(World(), inactive, [&](GameObject other) {
        if (other.Tag() == tag)
            found.push_back(other);
        // Keeps the walk going, since every match is wanted.
        return false;
    });
    return found;
}

GameObject GameObject::FindChild(const QString& name) const
{
    return FirstMatch(*this, Inactive::Include,
                      [&](GameObject other) { return other != *this && other.Name() == name; });
}

QString GameObject::Name() const
{
    return Require().objectName();
}

void GameObject::SetName(const QString& name) const
{
    Require().setObjectName(name);
}

QString GameObject::Tag() const
{
    const ObjectInfo* info = ObjectInfo::Find(Require());
    return info ? info->tag : QString();
}

void GameObject::SetTag(const QString& tag) const
{
    ObjectInfo::Of(Require()).tag = tag;
}

int GameObject::Layer() const
{
    const ObjectInfo* info = ObjectInfo::Find(Require());
    return info ? info->Layer() : 0;
}

void GameObject::SetLayer(int layer) const
{
    ObjectInfo::Of(Require()).SetLayer(layer);
}

void GameObject::SetLayerRecursively(int layer) const
{
    Walk(*this, Inactive::Include, [&](GameObject other) {
        other.SetLayer(layer);
        return false;
    });
}

bool GameObject::ActiveSelf() const
{
    // The item's own flag. QQuickItem::isVisible would also be false under a hidden parent, which
    // would mix this up with ActiveInHierarchy.
    if (auto* item = qobject_cast<QQuickItem*>(&Require()))
        return QQuickItemPrivate::get(item)->explicitVisible;
    const auto* node = qobject_cast<QQuick3DNode*>(object);
    return !node || node->visible();
}

bool GameObject::ActiveInHierarchy() const
{
    // One inactive link is enough: a visible hand on a hidden arm is active itself but not in the
    // hierarchy.
    for (GameObject link = &Require(); link; link = link.Parent()) {
        if (!link.ActiveSelf())
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active) const
{
    if (auto* item = qobject_cast<QQuickItem*>(&Require()))
        item->setVisible(active);
    else
        NodeOf(*object).setVisible(active);
}

void GameObject::Destroy(float delay) const
{
    if (!object)
        return;
    // The handle is captured by value and reads null if the object goes first, and Destroy ignores
    // null. Destroy(2) thus calls Destroy() two seconds later, which takes the other branch.
    if (delay > 0)
        Scheduler::Current().CallLater(*object, delay, [self = *this] { self.Destroy(); });
    else
        Lifecycle::Current().Doom(*object);
}

void GameObject::KeepAcrossScenes() const
{
    SetParent(World());
}

GameObject GameObject::Parent() const
{
    if (auto* item = qobject_cast<QQuickItem*>(&Require())) {
        // An item that a node holds is drawn elsewhere in Qt's visual tree, but belongs to that node.
        if (qobject_cast<QQuick3DNode*>(item->parent()))
            return item->parent();
        QQuickItem* parent = item->parentItem();
        // The top items of a canvas sit on its surface. That surface is skipped here, as it is in
        // Children, so the canvas appears as their direct parent.
        auto* canvas = parent ? qobject_cast<ScreenCanvas*>(parent->parent()) : nullptr;
        return canvas ? GameObject(canvas) : GameObject(parent);
    }
    // Ends every climb through Parent at the world, even though Qt has objects above it.
    if (*this == World())
        return {};
    const auto* node = qobject_cast<QQuick3DObject*>(object);
    return node && node->parentItem() ? node->parentItem() : object->parent();
}

void GameObject::SetParent(GameObject parent) const
{
    QObject* holder = parent ? parent : Scenes::Root();
    if (auto* item = qobject_cast<QQuickItem*>(&Require())) {
        const auto* canvas = qobject_cast<ScreenCanvas*>(holder);
        QQuickItem* parentItem = canvas ? canvas->Surface() : qobject_cast<QQuickItem*>(holder);
        if (!parentItem)
            throw std::runtime_error("an interface item needs another item or a ScreenCanvas as its parent");
        // Both parents are needed: the QObject parent owns the item, and the visual parent decides
        // where it is drawn and where Children lists it.
        item->setParent(parentItem);
        item->setParentItem(parentItem);
        // Setting the same visual parent again does not change the order, so the item is moved to
        // the end explicitly. The list cannot be empty, as the item has just joined it.
        if (QQuickItem* last = parentItem->childItems().last(); last != item)
            item->stackAfter(last);
    } else {
        // Looked up first, so a parent that is not a node throws before the object has moved.
        QQuick3DNode& parentNode = NodeOf(*holder);
        object->setParent(&parentNode);
        NodeOf(*object).setParentItem(&parentNode);
    }
}

std::vector<GameObject> GameObject::Children() const
{
    std::vector<GameObject> children;
    if (const auto* item = qobject_cast<QQuickItem*>(&Require())) {
        for (QQuickItem* child : item->childItems()) {
            // Items held by a node are listed by that node, matching Parent; listing them here too
            // would visit them twice.
            if (!qobject_cast<QQuick3DNode*>(child->parent()))
                children.emplace_back(child);
        }
    } else if (const auto* node = qobject_cast<QQuick3DObject*>(object)) {
        for (QQuick3DObject* child : node->childItems()) {
            // A node's child list may also hold 3D objects that are not nodes, such as materials.
            if (qobject_cast<QQuick3DNode*>(child))
                children.emplace_back(child);
        }
        if (const auto* canvas = qobject_cast<ScreenCanvas*>(object)) {
            const QList<QQuickItem*> items = canvas->Surface()->childItems();
            children.insert(children.end(), items.begin(), items.end());
        } else {
            // Items inside a node are its QObject children only and do not appear in its list of
            // 3D children.
            std::ranges::copy_if(node->children(), std::back_inserter(children),
                                 [](const QObject* child) { return child && child->isQuickItemType(); });
        }
    }
    return children;
}

QVector3D GameObject::Position() const
{
    return Mirrored(NodeOf(Require()).scenePosition());
}

void GameObject::SetPosition(QVector3D position) const
{
    QQuick3DNode& node = NodeOf(Require());
    const QQuick3DNode* parent = node.parentNode();
    // The position is first mirrored into Qt's scene space and only then mapped into the parent's.
    // Without a parent node, the two spaces are the same.
    node.setPosition(parent ? parent->mapPositionFromScene(Mirrored(position)) : Mirrored(position));
}

QQuaternion GameObject::Rotation() const
{
    QQuaternion rotation;
    // Each parent's rotation is multiplied on the left: a node turned by A under a parent turned
    // by B gives A, then B * A. Using only local rotations keeps scale out of the result.
    for (const QQuick3DNode* node = &NodeOf(Require()); node; node = node->parentNode())
        rotation = node->rotation() * rotation;
    return Mirrored(rotation);
}

void GameObject::SetRotation(QQuaternion rotation) const
{
    const GameObject parent = NodeOf(Require()).parentNode();
    // The conjugate undoes the parent's rotation. With the parent at 30 degrees and a target of 90
    // about the same axis, the local rotation is 60.
    SetLocalRotation(parent ? parent.Rotation().conjugated() * rotation : rotation);
}

void GameObject::SetWorldPose(const Pose& pose) const
{
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

QVector3D GameObject::LocalPosition() const
{
    return Mirrored(NodeOf(Require()).position());
}

void GameObject::SetLocalPosition(QVector3D position) const
{
    NodeOf(Require()).setPosition(Mirrored(position));
}

QQuaternion GameObject::LocalRotation() const
{
    return Mirrored(NodeOf(Require()).rotation());
}

void GameObject::SetLocalRotation(QQuaternion rotation) const
{
    // Repeated products drift away from unit length, and the conjugate in SetRotation is an
    // inverse only for unit quaternions.
    NodeOf(Require()).setRotation(Mirrored(rotation.normalized()));
}

// Scale goes to and from Qt unchanged, unlike positions and rotations.
QVector3D GameObject::LocalScale() const
{
    return NodeOf(Require()).scale();
}

void GameObject::SetLocalScale(QVector3D scale) const
{
    NodeOf(Require()).setScale(scale);
}

QVector3D GameObject::WorldScale() const
{
    return NodeOf(Require()).sceneScale();
}

QVector3D GameObject::TransformPoint(QVector3D local) const
{
    return Mirrored(NodeOf(Require()).mapPositionToScene(Mirrored(local)));
}

QVector3D GameObject::InverseTransformPoint(QVector3D world) const
{
    return Mirrored(NodeOf(Require()).mapPositionFromScene(Mirrored(world)));
}

QList<Component*> GameObject::Components() const
{
    const ObjectInfo* info = ObjectInfo::Find(Require());
    return info ? info->components : QList<Component*>();
}

QObject* GameObject::First(const QMetaObject& type) const
{
    for (Component* component : Components()) {
        // Subclasses of `type` match as well. This check is what makes the static_cast in the
        // header's templates valid.
        if (type.cast(component))
            return component;
    }
    return nullptr;
}

QObject* GameObject::FirstInParent(const QMetaObject& type) const
{
    for (GameObject link = &Require(); link; link = link.Parent()) {
        if (QObject* found = link.First(type))
            return found;
    }
    return nullptr;
}

QObjectList GameObject::Collect(const QMetaObject& type, Inactive inactive, int limit) const
{
    QObjectList found;
    Walk(*this, inactive, [&](GameObject other) {
        for (Component* component : other.Components()) {
            if (type.cast(component))
                found.append(component);
        }
        // The limit is tested after each object, not each component: with a limit of 1, an object
        // with two matches yields both, and GetInChildren takes the first. A negative limit
        // collects everything.
        return limit >= 0 && found.size() >= limit;
    });
    return found;
}

void GameObject::Adopt(Component* component) const
{
    // Holds the component until it has a parent, so that it is freed if Require throws on a null
    // handle.
    std::unique_ptr<Component> unowned(component);
    component->setParent(&Require());
    Lifecycle::Current().Admit(*unowned.release());
}

QVariant GameObject::Property(const char* name) const
{
    QVariant value = Require().property(name);
    // An existing property may hold an invalid value, such as an undefined `var`, so only a name
    // missing from the meta object counts as an error.
    if (!value.isValid() && object->metaObject()->indexOfProperty(name) < 0)
        NoSuchProperty(*object, name);
    return value;
}

void GameObject::SetProperty(const char* name, const QVariant& value) const
{
    const QMetaObject* type = Require().metaObject();
    // An unknown name has index -1, which gives a property whose write fails, just as a read-only
    // one does. QObject::setProperty would instead quietly create a dynamic property.
    if (!type->property(type->indexOfProperty(name)).write(object, value))
        NoSuchProperty(*object, name);
}
