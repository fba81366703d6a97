#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Space.h"

#include <QList>
#include <QVariant>

#include <vector>

class Component;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A handle to an item or a 3D node. It reads as null once that is destroyed; using a null handle ends the current
/// step with `MissingReference`. In QML, the name is `objectName`, being active is `visible`, and tag and layer are
/// `GameObject.tag` and `GameObject.layer`.
class GameObject {
public:
    GameObject() = default;
    GameObject(QObject* object) : object(object) { }
    operator QObject*() const { return object; }

    /// A new, empty 3D node; without a parent, at the root of the scene.
    static GameObject Create(const QString& name, GameObject parent = {});

    // Finding. Each returns the first match in tree order, or null.
    static GameObject Find(const QString& name, Inactive inactive = Inactive::Skip);
    static GameObject FindWithTag(const QString& tag, Inactive inactive = Inactive::Skip);
    static std::vector<GameObject> FindAllWithTag(const QString& tag, Inactive inactive = Inactive::Skip);
    /// The descendant of this name, active or not.
    GameObject FindChild(const QString& name) const;

    // Identity
    QString Name() const;
    void SetName(const QString& name) const;
    QString Tag() const;
    void SetTag(const QString& tag) const;
    int Layer() const;
    void SetLayer(int layer) const;
    void SetLayerRecursively(int layer) const;

    // Life
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;
    void SetActive(bool active) const;
    /// Destroys the object and all below it at the end of the frame, or `delay` seconds later. Null is ignored.
    void Destroy(float delay = 0) const;
    void KeepAcrossScenes() const;

    // Hierarchy
    GameObject Parent() const;
    /// Makes this the last child of `parent` (null: of the scene's root), keeping its local placement.
    void SetParent(GameObject parent) const;
    std::vector<GameObject> Children() const;

    // Placement of a 3D node, in the space that `Space.h` describes
    QVector3D Position() const;
    void SetPosition(QVector3D position) const;
    QQuaternion Rotation() const;
    void SetRotation(QQuaternion rotation) const;
    Pose WorldPose() const { return {Position(), Rotation()}; }
    void SetWorldPose(const Pose& pose) const;
    QVector3D LocalPosition() const;
    void SetLocalPosition(QVector3D position) const;
    QQuaternion LocalRotation() const;
    void SetLocalRotation(QQuaternion rotation) const;
    QVector3D LocalScale() const;
    void SetLocalScale(QVector3D scale) const;
    QVector3D WorldScale() const;
    QVector3D Forward() const { return Rotation() * kForward; }
    QVector3D TransformPoint(QVector3D local) const;
    QVector3D InverseTransformPoint(QVector3D world) const;

    // Components
    QList<Component*> Components() const;
    template <class T>
    Ref<T> Get() const
    {
        return static_cast<T*>(First(T::staticMetaObject));
    }
    /// Looks at this object and then at its ancestors.
    template <class T>
    Ref<T> GetInParent() const
    {
        return static_cast<T*>(FirstInParent(T::staticMetaObject));
    }
    /// Looks at this object and then at its descendants.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        return static_cast<T*>(Collect(T::staticMetaObject, inactive, 1).value(0));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Ref<T>> found;
        for (QObject* component : Collect(T::staticMetaObject, inactive, -1))
            found.push_back(static_cast<T*>(component));
        return found;
    }
    /// Adds a component, which wakes at once and starts later.
    template <class T>
    Ref<T> Add() const
    {
        T* component = new T;
        Adopt(component);
        return component;
    }
    /// The component of that type on this object, added when there is none.
    template <class T>
    Ref<T> GetOrAdd() const
    {
        if (Ref<T> found = Get<T>())
            return found;
        return Add<T>();
    }

    /// The root above every scene and every kept object.
    static GameObject World();

    /// A QML property of the object. Naming one that it lacks ends the current step.
    QVariant Property(const char* name) const;
    void SetProperty(const char* name, const QVariant& value) const;

protected:
    QObject& Require() const;

private:
    QObject* First(const QMetaObject& type) const;
    QObject* FirstInParent(const QMetaObject& type) const;
    QObjectList Collect(const QMetaObject& type, Inactive inactive, int limit) const;
    void Adopt(Component* component) const;

    QPointer<QObject> object;
};

/// The first component of a type anywhere, or null.
template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip)
{
    return GameObject::World().GetInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip)
{
    return GameObject::World().GetAllInChildren<T>(inactive);
}
