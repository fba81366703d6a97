/*
 * Reads and changes the materials of a model by property names such as "_MainTex", which QmlName
 * translates. Materials may be shared between models, so the setters for colours, numbers and
 * textures go through OwnMaterial, which gives the model a copy of its own on the first change.
 * Textures made here are children of that material and are found again by object name.
 */
#include "engine/render/Mesh.h"

#include <QQmlListReference>
#include <QtQuick3D/QQuick3DTextureData>
#include <QtQuick3D/private/qquick3dprincipledmaterial_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>

namespace {

QByteArray QmlName(const QString& property)
{
    static const QHash<QString, QByteArray> standard = {
        {"_MainColor", "baseColor"},  {"_BaseColor", "baseColor"},          {"_Color", "baseColor"},
        {"_MainTex", "baseColorMap"}, {"_EmissionColor", "emissiveFactor"}, {"_EmissionMap", "emissiveMap"},
        {"_BaseMap", "baseColorMap"},
    };
    // Other names lose their first character and start in lower case: "_Roughness" becomes
    // "roughness".
    return standard.value(property, (property.mid(1, 1).toLower() + property.mid(2)).toLatin1());
}

QQuick3DTexture* OwnTexture(const QObject& material, const QByteArray& name)
{
    return material.findChild<QQuick3DTexture*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

} // namespace

int Mesh::MaterialCount() const
{
    return static_cast<int>(QQmlListReference(&Require(), "materials").count());
}

QObject* Mesh::Material(int slot) const
{
    return slot >= 0 && slot < MaterialCount() ? QQmlListReference(&Require(), "materials").at(slot) : nullptr;
}

void Mesh::SetMaterial(QObject* material, int slot) const
{
    const QQmlListReference list(&Require(), "materials");
    // The entries are gathered first, because the list is emptied and refilled to replace one.
    QObjectList materials;
    for (qsizetype i = 0; i < list.count(); ++i)
        materials.append(i == slot ? material : list.at(i));
    // A slot past the end appends: slot 5 of a list of 2 becomes entry 2.
    if (slot >= materials.size())
        materials.append(material);
    list.clear();
    for (QObject* entry : materials)
        list.append(entry);
}

QObject& Mesh::OwnMaterial(int slot) const
{
    QObject* shared = Material(slot);
    if (!shared)
        throw MissingReference();
    // A material that already belongs to this object, or is of another type, is changed in place.
    if (shared->parent() == *this || !qobject_cast<QQuick3DPrincipledMaterial*>(shared))
        return *shared;

    auto* copy = new QQuick3DPrincipledMaterial;
    copy->setParent(*this);
    const QMetaObject& type = QQuick3DPrincipledMaterial::staticMetaObject;
    // Starts after the properties of QQuick3DObject, so that the copy keeps its own parent and the
    // like. Textures are copied as pointers and stay shared.
    for (int i = QQuick3DObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
        if (const QMetaProperty property = type.property(i); property.isWritable())
            property.write(copy, property.read(shared));
    }
    SetMaterial(copy, slot);
    return *copy;
}

QColor Mesh::Color(const QString& property, int slot) const
{
    const QObject* material = Material(slot);
    const QVariant value = material ? material->property(QmlName(property)) : QVariant();
    // Some colours, such as the emissive factor, are vectors in Qt Quick 3D. An unknown property
    // or empty slot yields an invalid colour.
    if (value.typeId() != QMetaType::QVector3D)
        return value.value<QColor>();
    const auto rgb = value.value<QVector3D>();
    return QColor::fromRgbF(rgb.x(), rgb.y(), rgb.z());
}

void Mesh::SetColor(const QString& property, const QColor& color, int slot) const
{
    // Checked before OwnMaterial, so that a property the material lacks costs no copy and an empty
    // slot does not throw.
    if (!Color(property, slot).isValid())
        return;
    QObject& material = OwnMaterial(slot);
    const QByteArray name = QmlName(property);
    if (material.property(name).typeId() == QMetaType::QVector3D)
        material.setProperty(name, QVector3D(color.redF(), color.greenF(), color.blueF()));
    else
        material.setProperty(name, color);
}

void Mesh::SetFloat(const QString& property, float value, int slot) const
{
    const QObject* shared = Material(slot);
    const QByteArray name = QmlName(property);
    if (!shared || !shared->property(name).canConvert<float>())
        return;
    OwnMaterial(slot).setProperty(name, value);
}

void Mesh::SetTexture(const QString& property, const QImage& image, int slot) const
{
    QObject& material = OwnMaterial(slot);
    const QByteArray name = QmlName(property);
    QQuick3DTexture* texture = OwnTexture(material, name);
    if (image.isNull()) {
        // The material must let go of the texture before it is deleted.
        material.setProperty(name, QVariant::fromValue<QQuick3DTexture*>(nullptr));
        delete texture;
        return;
    }
    if (!texture) {
        texture = new QQuick3DTexture(qobject_cast<QQuick3DObject*>(&material));
        // OwnTexture looks for this name, so later images reuse the texture.
        texture->setObjectName(name);
        texture->setFlipV(true);
        texture->setTextureData(new QQuick3DTextureData(texture));
    }
    // Four bytes a pixel leave no padding between rows, so the whole buffer can be passed on.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QQuick3DTextureData* data = texture->textureData();
    data->setSize(pixels.size());
    data->setFormat(QQuick3DTextureData::RGBA8);
    // Asks the original image, as the converted format has an alpha channel in any case.
    data->setHasTransparency(image.hasAlphaChannel());
    data->setTextureData(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
    material.setProperty(name, QVariant::fromValue(texture));
}

void Mesh::SetTextureOffset(const QString& property, QVector2D offset, int slot) const
{
    // Moves only a texture that the material owns under this name; one assigned from elsewhere is
    // left as it is.
    if (QQuick3DTexture* texture = OwnTexture(OwnMaterial(slot), QmlName(property))) {
        texture->setPositionU(offset.x());
        texture->setPositionV(offset.y());
    }
}
