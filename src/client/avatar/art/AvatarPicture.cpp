/*
 * Rasterises skinned meshes on the CPU into a QImage, without posing them on their bones. Each
 * piece's vertices take their weighted blend-shape offsets and then the turn; each triangle is
 * culled, lit by one fixed light and filled against a depth buffer that all the pieces share.
 * Because of that buffer, the order of the pieces matters only where depths tie. The work is done
 * at double size and shrunk at the end.
 */
#include "client/avatar/art/AvatarPicture.h"

#include <QQuaternion>

namespace AvatarPicture {

QImage Render(const std::vector<Piece>& pieces, QSize size, const QRectF& view, float turn, QColor background)
{
    // Drawn at twice the size with a depth buffer, then halved for smooth edges.
    constexpr int kScale = 2;
    const int width = size.width() * kScale;
    const int height = size.height() * kScale;
    // Larger z is nearer the viewer, so the buffer starts very far back and a pixel changes hands
    // only for a greater z.
    std::vector<float> depth(std::size_t(width * height), -1e9f);
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(background);
    const QQuaternion rotation = QQuaternion::fromAxisAndAngle(0, 1, 0, turn);
    const QVector3D light = QVector3D(-0.35f, 0.6f, 0.75f).normalized();
    // Seen from the front, the figure's right (+x) is on the picture's left.
    const auto toPixel = [&](QVector3D p) {
        // Rows count downwards while y points up, hence the subtraction from `bottom()`, which in
        // a QRectF is top plus height. With a view of QRectF(-0.5, 0, 1, 2), the point x = 0.5, y
        // = 2 lands on column 0, row 0. A view whose proportions differ from the picture's is
        // stretched.
        return QVector3D(float((-p.x() - view.left()) / view.width() * width),
                         float((view.bottom() - p.y()) / view.height() * height), p.z());
    };
    for (const Piece& piece : pieces) {
        if (!piece.data)
            continue;
        const SkinnedMeshData& data = *piece.data;
        std::vector<QVector3D> positions(data.vertices.size());
        for (std::size_t v = 0; v < positions.size(); ++v) {
            QVector3D p = data.vertices[v].position;
            // The shorter of the two lists ends the loop, so a piece without weights keeps its
            // rest shape. A weight of 60 adds 0.6 of the delta.
            for (std::size_t s = 0; s < data.blendShapes.size() && s < piece.weights.size(); ++s) {
                if (piece.weights[s] != 0)
                    p += data.blendShapes[s].positionDeltas[v] * (piece.weights[s] / 100);
            }
            positions[v] = rotation.rotatedVector(p);
        }
        // A mesh without subsets is drawn as a single one that spans its whole index list.
        const auto subsetCount = std::max<std::size_t>(data.subsets.size(), 1);
        for (std::size_t s = 0; s < subsetCount; ++s) {
            const int first = data.subsets.empty() ? 0 : data.subsets[s].firstIndex;
            const int count = data.subsets.empty() ? int(data.indices.size()) : data.subsets[s].indexCount;
            const QColor base =
                piece.colours.empty() ? QColor(Qt::gray) : piece.colours[std::min(s, piece.colours.size() - 1)];
            for (int i = first; i + 2 < first + count; i += 3) {
                const QVector3D a = positions[data.indices[std::size_t(i)]];
                const QVector3D b = positions[data.indices[std::size_t(i + 1)]];
                const QVector3D c = positions[data.indices[std::size_t(i + 2)]];
                // Clockwise from outside in our left-handed space: the cross product points inward.
                const QVector3D normal = -QVector3D::crossProduct(b - a, c - a).normalized();
                // This also drops triangles whose corners coincide or lie in line, as their normal
                // comes out as zero.
                if (normal.z() <= 0)
                    continue;
                // Brightness runs from 0.5 in shade to 1.05 facing the light, so the channels need
                // their cap: 250 * 1.05 is 262, held to 255.
                const float lit = 0.5f + 0.55f * std::max(0.0f, QVector3D::dotProduct(normal, light));
                const QRgb colour =
                    qRgba(std::min(255, int(float(base.red()) * lit)), std::min(255, int(float(base.green()) * lit)),
                          std::min(255, int(float(base.blue()) * lit)), base.alpha());
                const QVector3D pa = toPixel(a), pb = toPixel(b), pc = toPixel(c);
                // Twice the signed area in pixels. The edge terms below are divided by it, so
                // either winding works, but a sliver has to be skipped before that division.
                const float area = (pb.x() - pa.x()) * (pc.y() - pa.y()) - (pc.x() - pa.x()) * (pb.y() - pa.y());
                if (std::abs(area) < 1e-6f)
                    continue;
                // The box is cut to the picture, which keeps the writes in range and leaves an
                // empty loop for a triangle wholly outside.
                const int x0 = std::max(0, int(std::floor(std::min({pa.x(), pb.x(), pc.x()}))));
                const int x1 = std::min(width - 1, int(std::ceil(std::max({pa.x(), pb.x(), pc.x()}))));
                const int y0 = std::max(0, int(std::floor(std::min({pa.y(), pb.y(), pc.y()}))));
                const int y1 = std::min(height - 1, int(std::ceil(std::max({pa.y(), pb.y(), pc.y()}))));
                for (int y = y0; y <= y1; ++y) {
                    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
                    for (int x = x0; x <= x1; ++x) {
                        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                        // The weights of the three corners at the pixel's centre: at corner `a`,
                        // `wa` is 1 and the others 0. A negative weight means the centre is
                        // outside.
                        const float wa = ((pb.x() - px) * (pc.y() - py) - (pc.x() - px) * (pb.y() - py)) / area;
                        const float wb = ((pc.x() - px) * (pa.y() - py) - (pa.x() - px) * (pc.y() - py)) / area;
                        const float wc = 1 - wa - wb;
                        if (wa < 0 || wb < 0 || wc < 0)
                            continue;
                        const float z = wa * pa.z() + wb * pb.z() + wc * pc.z();
                        float& held = depth[std::size_t(y * width + x)];
                        if (z <= held)
                            continue;
                        held = z;
                        // The colour replaces what was there without blending, so a translucent
                        // surface keeps its alpha and hides what lies behind it.
                        row[x] = colour;
                    }
                }
            }
        }
    }
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace AvatarPicture
