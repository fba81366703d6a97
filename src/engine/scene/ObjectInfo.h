#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class Component;

/// What the engine knows about an item or node beyond Qt's own properties; QML sets it as `GameObject.tag` and
/// `GameObject.layer`. It is made on first need and lives as long as its object.
class ObjectInfo : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameObject)
    QML_UNCREATABLE("GameObject only provides attached properties")
    QML_ATTACHED(ObjectInfo)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(int layer READ Layer WRITE SetLayer)

public:
    ~ObjectInfo() override;

    static ObjectInfo* Find(const QObject& object);
    static ObjectInfo& Of(QObject& object);
    static ObjectInfo* qmlAttachedProperties(QObject* object) { return &Of(*object); }

    int Layer() const { return layer; }
    void SetLayer(int layer);

    /// From now on, showing, hiding or moving this object or an ancestor enables or disables the components below.
    void WatchActivation();

    QString tag;
    QList<Component*> components;

private:
    explicit ObjectInfo(QObject& object);

    void WatchParent();
    Q_SLOT void OnVisibleChanged();
    Q_SLOT void OnParentChanged();

    friend class Lifecycle;
    QObject* object;
    int layer = 0;
    bool watched = false;
    bool wasActiveSelf = true;
    bool dying = false;
};
