#pragma once

#include <QQuick3DGeometry>
#include <QVector3D>

/// A box with rounded edges and corners, in metres, centred on its node: furniture, walls and signs without sharp
/// corners. `size` is the whole extent; `radius` is capped at half the smallest side. A few hundred vertices, so that
/// a room of them stays cheap on a software renderer.
class RoundedBox : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size READ Size WRITE SetSize NOTIFY changed)
    Q_PROPERTY(float radius READ Radius WRITE SetRadius NOTIFY changed)
    /// Steps along each rounded edge.
    Q_PROPERTY(int segments READ Segments WRITE SetSegments NOTIFY changed)

public:
    RoundedBox();

    QVector3D Size() const { return size; }
    void SetSize(QVector3D value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    int Segments() const { return segments; }
    void SetSegments(int value);

signals:
    void changed();

private:
    void Rebuild();

    QVector3D size{1, 1, 1};
    float radius = 0.1f;
    int segments = 3;
};
