/*
 * Generates component fields that a QML scene can fill in. Each macro pairs a Q_PROPERTY with the
 * public member behind it, so C++ uses the field directly while QML reaches it through the meta
 * object. Single references convert between a raw pointer and `Ref` or a handle, and lists go
 * through ListProperty, which lends the vector itself to QML. Each expansion leaves the class in
 * its `public:` section, so private members that follow need their own label.
 */
#pragma once

#include "engine/core/Observed.h"
#include "engine/scene/GameObject.h"

#include <QQmlListProperty>

// One line declares a public field of a component together with the QML property through which a scene sets it.

/// A setting with a default.
#define SCENE_VALUE(Type, name, ...)                                                                                   \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
public:                                                                                                                \
    Type name = Type(__VA_ARGS__);

/// A value that QML may also bind to: writing it from C++ updates the bindings.
#define SCENE_STATE(Type, name, ...)                                                                                   \
    Q_PROPERTY(Type name READ name##Read WRITE name##Write NOTIFY name##Changed)                                       \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
    Type name##Read() const                                                                                            \
    {                                                                                                                  \
        return name;                                                                                                   \
    }                                                                                                                  \
    void name##Write(const Type& next)                                                                                 \
    {                                                                                                                  \
        name = next;                                                                                                   \
    }                                                                                                                  \
    Observed<Type> name = Observed<Type>(Type(__VA_ARGS__), [this] { emit name##Changed(); });

/// Another component. A scene that leaves it unset fails to load. For a type that is only declared, add
/// `Q_MOC_INCLUDE("its/header.h")`.
#define SCENE_REF(Type, name)                                                                                          \
    Q_PROPERTY(Type* name MEMBER name REQUIRED)                                                                        \
public:                                                                                                                \
    Ref<Type> name;

// Like SCENE_REF but without REQUIRED, so a scene loads when it leaves this unset. The reference
// is then null, and code must test it before use.
#define SCENE_OPTIONAL_REF(Type, name)                                                                                 \
    Q_PROPERTY(Type* name MEMBER name)                                                                                 \
public:                                                                                                                \
    Ref<Type> name;

/// An item or node, seen through a handle type (`GameObject`, `Label`, `Mesh`, ...). A scene that leaves it unset
/// fails to load.
#define SCENE_OBJECT(Handle, name)                                                                                     \
    Q_PROPERTY(QObject* name MEMBER name REQUIRED)                                                                     \
public:                                                                                                                \
    Handle name;

// The property is a plain QObject pointer, because the handle converts to and from one. QML
// therefore accepts an object of any kind here, and a wrong kind shows only when a method needs,
// say, a 3D node. Left unset, the handle is null and its methods that go through Require throw
// MissingReference, so test it first.
#define SCENE_OPTIONAL_OBJECT(Handle, name)                                                                            \
    Q_PROPERTY(QObject* name MEMBER name)                                                                              \
public:                                                                                                                \
    Handle name;

/// A `std::vector` of handles, or of `Ref<Type>`.
#define SCENE_LIST(Element, name)                                                                                      \
    Q_PROPERTY(QQmlListProperty<QObject> name READ name##Property)                                                     \
public:                                                                                                                \
    QQmlListProperty<QObject> name##Property()                                                                         \
    {                                                                                                                  \
        return ListProperty(this, name);                                                                               \
    }                                                                                                                  \
    std::vector<Element> name;

// Wraps a vector for QML without copying it: the property keeps the address of `list`, so QML's
// changes land straight in the component's field. The vector must therefore live as long as
// `owner`, which holds when it is a member of it, as in SCENE_LIST.
template <class Element>
QQmlListProperty<QObject> ListProperty(QObject* owner, std::vector<Element>& list)
{
    using Property = QQmlListProperty<QObject>;
    using List = std::vector<Element>;
    // QQmlListProperty takes plain function pointers, in the order append, count, at and clear.
    // The lambdas can thus capture nothing and find the vector through `self->data`, which must be
    // cast back to exactly the type stored here.
    return Property(
        owner, &list,
        [](Property* self, QObject* object) {
            // Handles are built from any QObject. For a `Ref`, the pointer type is taken from its
            // get() and the object is cast to it, so an object of another type becomes a null
            // entry instead of being left out: three objects with one misfit give a size of 3 and
            // one null.
            if constexpr (std::is_base_of_v<GameObject, Element>)
                static_cast<List*>(self->data)->emplace_back(object);
            else
                static_cast<List*>(self->data)->emplace_back(qobject_cast<decltype(Element().get())>(object));
        },
        [](Property* self) -> qsizetype { return static_cast<List*>(self->data)->size(); },
        [](Property* self, qsizetype index) -> QObject* { return (*static_cast<List*>(self->data))[index]; },
        [](Property* self) { static_cast<List*>(self->data)->clear(); });
}
