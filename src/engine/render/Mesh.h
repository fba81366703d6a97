#pragma once

#include "engine/scene/GameObject.h"

#include <QColor>
#include <QImage>

/// A handle to a `Model`. Its materials are shared with other models until one is written through this handle, which
/// gives the model a copy of its own.
///
/// Material properties go by name. "_MainColor", "_BaseColor" and "_Color" are the base colour, "_MainTex" and
/// "_BaseMap" the base texture, "_EmissionColor" and "_EmissionMap" the glow; any other "_someName" is the
/// material's QML property of that name.
class Mesh : public GameObject {
public:
    using GameObject::GameObject;
    Mesh(GameObject object) : GameObject(object) { }

    int MaterialCount() const;
    /// The material in a slot; null when there is none.
    QObject* Material(int slot = 0) const;
    void SetMaterial(QObject* material, int slot = 0) const;

    /// Reads as invalid when the material has no such property.
    QColor Color(const QString& property, int slot = 0) const;
    /// Does nothing when the material has no such property.
    void SetColor(const QString& property, const QColor& color, int slot = 0) const;

    /// A number, such as "_Opacity"; does nothing when the material has no such property.
    void SetFloat(const QString& property, float value, int slot = 0) const;

    /// A null image removes the texture.
    void SetTexture(const QString& property, const QImage& image, int slot = 0) const;
    /// Slides a texture that `SetTexture` has set.
    void SetTextureOffset(const QString& property, QVector2D offset, int slot = 0) const;

private:
    QObject& OwnMaterial(int slot) const;
};
