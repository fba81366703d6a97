#pragma once

#include <QQuick3DGeometry>

/// The upper half of a subdivided icosahedron, in metres and centred on its node's origin, with flat facets that face
/// inwards: a dome seen from inside. Its rim dips a little below the centre, so that a floor there meets it without
/// gaps. Each subdivision has four times the facets: two give about 200.
class GeodesicDome : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float radius READ Radius WRITE SetRadius NOTIFY changed)
    Q_PROPERTY(int subdivisions READ Subdivisions WRITE SetSubdivisions NOTIFY changed)

public:
    GeodesicDome();

    float Radius() const { return radius; }
    void SetRadius(float value);
    int Subdivisions() const { return subdivisions; }
    void SetSubdivisions(int value);

signals:
    void changed();

private:
    void Rebuild();

    float radius = 10;
    int subdivisions = 2;
};
