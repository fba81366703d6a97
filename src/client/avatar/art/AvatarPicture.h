#pragma once

#include "engine/render/SkinnedMeshData.h"

#include <QColor>
#include <QImage>

/// Draws avatar art at rest into a picture, without the 3D renderer: the icons of the catalogues and the flat
/// snapshot that stands in for an avatar far away. Flat-shaded triangles, drawn back to front.
namespace AvatarPicture {

struct Piece {
    const SkinnedMeshData* data = nullptr;
    /// A colour per subset; subsets past the end take the last colour.
    std::vector<QColor> colours;
    /// Blend-shape weights from 0 to 100, by index; missing ones are 0.
    std::vector<float> weights;
};

/// `view` is the rectangle of the figure's front, in metres (x to the right, y up), that fills the picture;
/// `turn` turns the figure about the up axis, in degrees.
QImage Render(const std::vector<Piece>& pieces, QSize size, const QRectF& view, float turn = 0,
              QColor background = Qt::transparent);

} // namespace AvatarPicture
