#pragma once

#include <QColor>
#include <QPointer>
#include <QQuick3DInstancing>
#include <QVariantList>
#include <QVector3D>

#include <QtQuick3D/private/qquick3dnode_p.h>

/// Draws a model once at each plain child node of `source`, in one draw call: rows of seats whose places are named
/// scene objects that other components look up. The model is a child of `source` too, at its identity placement
/// (models among the children are not places); `offset` moves each copy in its place's own axes, and a place's own
/// scale multiplies `scale`. A place with a `tint` property is drawn in that colour instead of `color`. Places are
/// read again when the children change, not when a place moves.
///
/// Where nothing looks the places up (a skyline, rows of lamps), `places` lists them instead of `source`: each is a
/// map of `x`, `y`, `z` in Qt's space, optional sizes `w`, `h`, `d` that multiply `scale` (1 where left out), a turn
/// `yaw` in degrees about the vertical, and a `tint`. A non-empty list is used in place of `source`.
class NodeInstancing : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuick3DNode* source READ Source WRITE SetSource NOTIFY changed)
    Q_PROPERTY(QVector3D offset MEMBER offset NOTIFY changed)
    Q_PROPERTY(QVector3D scale MEMBER scale NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    Q_PROPERTY(QVariantList places MEMBER places NOTIFY changed)

public:
    NodeInstancing();

    QQuick3DNode* Source() const { return source; }
    void SetSource(QQuick3DNode* node);
    /// Reads the places again, for a scene that adds them after the fact.
    Q_INVOKABLE void Refresh() { markDirty(); }

signals:
    void changed();

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    QPointer<QQuick3DNode> source;
    QMetaObject::Connection following;
    QVector3D offset;
    QVector3D scale{1, 1, 1};
    QColor color = Qt::white;
    QVariantList places;
};
