#include "client/avatar/art/MeshBuilder.h"

#include "engine/core/Space.h"

#include <QtMath>

MeshBuilder::MeshBuilder(Humanoid::Body body, int slotCount) : body(body), triangles(std::size_t(slotCount)) { }

int MeshBuilder::Joint(const QString& name) const
{
    const std::vector<Humanoid::Joint>& joints = Humanoid::Joints(body);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (joints[i].name == name)
            return int(i);
    }
    return 0;
}

MeshBuilder::Weigh MeshBuilder::On(const QString& joint) const
{
    const int index = Joint(joint);
    return [index](float, QVector3D) { return Weights{{index, 0, 0, 0}, {1, 0, 0, 0}}; };
}

MeshBuilder::Weigh MeshBuilder::Limb(const QString& parent, const QString& self, const QString& child) const
{
    const int p = parent.isEmpty() ? -1 : Joint(parent);
    const int s = Joint(self);
    const int c = child.isEmpty() ? -1 : Joint(child);
    return [=](float along, QVector3D) -> Weights {
        constexpr float kBlend = 0.3f;
        if (along < kBlend && p >= 0) {
            const float share = 0.5f * (kBlend - along) / kBlend;
            return {{s, p, 0, 0}, {1 - share, share, 0, 0}};
        }
        if (along > 1 - kBlend && c >= 0) {
            const float share = 0.5f * (along - (1 - kBlend)) / kBlend;
            return {{s, c, 0, 0}, {1 - share, share, 0, 0}};
        }
        return {{s, 0, 0, 0}, {1, 0, 0, 0}};
    };
}

MeshBuilder::Weigh MeshBuilder::Trunk() const
{
    const int hips = Joint("Hips");
    const int spine = Joint("Spine");
    const int chest = Joint("Chest");
    const float hipsY = At("Hips").y();
    const float spineY = At("Spine").y();
    const float chestY = At("Chest").y() + 0.05f;
    return [=](float, QVector3D position) -> Weights {
        const float y = position.y();
        if (y <= spineY) {
            const float t = std::clamp((y - hipsY) / (spineY - hipsY), 0.0f, 1.0f);
            return {{hips, spine, 0, 0}, {1 - t, t, 0, 0}};
        }
        if (y <= chestY) {
            const float t = std::clamp((y - spineY) / (chestY - spineY), 0.0f, 1.0f);
            return {{spine, chest, 0, 0}, {1 - t, t, 0, 0}};
        }
        return {{chest, 0, 0, 0}, {1, 0, 0, 0}};
    };
}

int MeshBuilder::Add(QVector3D position, QVector3D normal, const Weights& weights)
{
    vertices.push_back({position, normal.normalized(), weights.first, weights.second});
    features.push_back(feature);
    anchors.push_back(anchor);
    return int(vertices.size()) - 1;
}

void MeshBuilder::BeginFeature(int value, QVector3D at)
{
    feature = value;
    anchor = at;
}

void MeshBuilder::Triangle(int slot, int a, int b, int c)
{
    const QVector3D pa = vertices[std::size_t(a)].position;
    const QVector3D face =
        QVector3D::crossProduct(vertices[std::size_t(b)].position - pa, vertices[std::size_t(c)].position - pa);
    if (face.lengthSquared() < 1e-16f)
        return;
    const QVector3D outward =
        vertices[std::size_t(a)].normal + vertices[std::size_t(b)].normal + vertices[std::size_t(c)].normal;
    // Our space is left-handed: a face seen from outside winds clockwise, so its cross product points inward.
    if (QVector3D::dotProduct(face, outward) > 0)
        std::swap(b, c);
    auto& list = triangles[std::size_t(slot)];
    list.insert(list.end(), {quint32(a), quint32(b), quint32(c)});
}

void MeshBuilder::Capsule(int slot, QVector3D a, QVector3D b, QVector2D radiiA, QVector2D radiiB, int sides, int caps,
                          const Weigh& weigh)
{
    const QVector3D axis = (b - a).normalized();
    const float length = (b - a).length();
    const QVector3D reference = std::abs(axis.z()) < 0.9f ? kForward : kRight;
    const QVector3D deep = (reference - axis * QVector3D::dotProduct(reference, axis)).normalized();
    const QVector3D across = QVector3D::crossProduct(axis, deep).normalized();

    struct Section {
        QVector3D centre;
        float scale;
        float lift;
        QVector2D radii;
    };
    std::vector<Section> sections;
    for (int i = caps; i >= 1; --i) {
        const float angle = float(M_PI_2) * float(i) / float(caps + 1);
        sections.push_back({a, std::cos(angle), -std::sin(angle), radiiA});
    }
    sections.push_back({a, 1, 0, radiiA});
    sections.push_back({b, 1, 0, radiiB});
    for (int i = 1; i <= caps; ++i) {
        const float angle = float(M_PI_2) * float(i) / float(caps + 1);
        sections.push_back({b, std::cos(angle), std::sin(angle), radiiB});
    }
    const auto vertexAt = [&](QVector3D position, QVector3D normal) {
        const float along = length > 0 ? QVector3D::dotProduct(position - a, axis) / length : 0.5f;
        return Add(position, normal, weigh(std::clamp(along, 0.0f, 1.0f), position));
    };
    std::vector<std::vector<int>> grid;
    for (const Section& section : sections) {
        std::vector<int>& row = grid.emplace_back();
        // Caps as deep as the narrower radius, so that a wide flat section ends in a low dome.
        const float reach = std::min(section.radii.x(), section.radii.y());
        for (int s = 0; s < sides; ++s) {
            const float angle = 2 * float(M_PI) * float(s) / float(sides);
            const QVector3D radial =
                across * std::sin(angle) * section.radii.x() + deep * std::cos(angle) * section.radii.y();
            const QVector3D normal =
                (across * std::sin(angle) / section.radii.x() + deep * std::cos(angle) / section.radii.y()).normalized()
                    * section.scale
                + axis * section.lift;
            row.push_back(vertexAt(section.centre + radial * section.scale + axis * section.lift * reach, normal));
        }
    }
    const int bottom = vertexAt(a - axis * std::min(radiiA.x(), radiiA.y()), -axis);
    const int top = vertexAt(b + axis * std::min(radiiB.x(), radiiB.y()), axis);
    for (std::size_t r = 0; r + 1 < grid.size(); ++r) {
        for (int s = 0; s < sides; ++s) {
            const auto n = std::size_t((s + 1) % sides);
            const auto c = std::size_t(s);
            Triangle(slot, grid[r][c], grid[r + 1][c], grid[r + 1][n]);
            Triangle(slot, grid[r][c], grid[r + 1][n], grid[r][n]);
        }
    }
    for (int s = 0; s < sides; ++s) {
        const auto n = std::size_t((s + 1) % sides);
        Triangle(slot, bottom, grid.front()[std::size_t(s)], grid.front()[n]);
        Triangle(slot, top, grid.back()[std::size_t(s)], grid.back()[n]);
    }
}

void MeshBuilder::Ellipsoid(int slot, QVector3D centre, QVector3D radii, const Weigh& weigh, int sides, int rings)
{
    std::vector<std::vector<int>> grid;
    for (int r = 1; r < rings; ++r) {
        const float latitude = float(M_PI) * float(r) / float(rings) - float(M_PI_2);
        std::vector<int>& row = grid.emplace_back();
        for (int s = 0; s < sides; ++s) {
            const float longitude = 2 * float(M_PI) * float(s) / float(sides);
            const QVector3D unit(std::cos(latitude) * std::sin(longitude), std::sin(latitude),
                                 std::cos(latitude) * std::cos(longitude));
            const QVector3D position = centre + unit * radii;
            row.push_back(Add(position, unit / radii, weigh(0.5f + unit.y() * 0.5f, position)));
        }
    }
    const QVector3D down = centre - QVector3D(0, radii.y(), 0);
    const QVector3D up = centre + QVector3D(0, radii.y(), 0);
    const int bottom = Add(down, -kUp, weigh(0, down));
    const int top = Add(up, kUp, weigh(1, up));
    for (std::size_t r = 0; r + 1 < grid.size(); ++r) {
        for (int s = 0; s < sides; ++s) {
            const auto n = std::size_t((s + 1) % sides);
            const auto c = std::size_t(s);
            Triangle(slot, grid[r][c], grid[r + 1][c], grid[r + 1][n]);
            Triangle(slot, grid[r][c], grid[r + 1][n], grid[r][n]);
        }
    }
    for (int s = 0; s < sides; ++s) {
        const auto n = std::size_t((s + 1) % sides);
        Triangle(slot, bottom, grid.front()[std::size_t(s)], grid.front()[n]);
        Triangle(slot, top, grid.back()[std::size_t(s)], grid.back()[n]);
    }
}

void MeshBuilder::Ring(int slot, QVector3D centre, QVector3D axis, QVector2D radii, float tube, const Weigh& weigh,
                       int sides, int tubeSides)
{
    axis.normalize();
    const QVector3D reference = std::abs(axis.z()) < 0.9f ? kForward : kRight;
    const QVector3D deep = (reference - axis * QVector3D::dotProduct(reference, axis)).normalized();
    const QVector3D across = QVector3D::crossProduct(axis, deep).normalized();
    std::vector<std::vector<int>> grid;
    for (int s = 0; s < sides; ++s) {
        const float angle = 2 * float(M_PI) * float(s) / float(sides);
        const QVector3D radial = across * std::sin(angle) * radii.x() + deep * std::cos(angle) * radii.y();
        const QVector3D outward =
            (across * std::sin(angle) / radii.x() + deep * std::cos(angle) / radii.y()).normalized();
        std::vector<int>& row = grid.emplace_back();
        for (int t = 0; t < tubeSides; ++t) {
            const float turn = 2 * float(M_PI) * float(t) / float(tubeSides);
            const QVector3D normal = outward * std::cos(turn) + axis * std::sin(turn);
            const QVector3D position = centre + radial + normal * tube;
            row.push_back(Add(position, normal, weigh(0.5f, position)));
        }
    }
    for (int s = 0; s < sides; ++s) {
        const auto n = std::size_t((s + 1) % sides);
        for (int t = 0; t < tubeSides; ++t) {
            const auto u = std::size_t((t + 1) % tubeSides);
            const auto c = std::size_t(t);
            Triangle(slot, grid[std::size_t(s)][c], grid[n][c], grid[n][u]);
            Triangle(slot, grid[std::size_t(s)][c], grid[n][u], grid[std::size_t(s)][u]);
        }
    }
}

std::shared_ptr<SkinnedMeshData> MeshBuilder::Finish(const std::vector<std::pair<QString, Shape>>& shapes) const
{
    auto data = std::make_shared<SkinnedMeshData>();
    data->vertices = vertices;
    for (const auto& list : triangles) {
        data->subsets.push_back({int(data->indices.size()), int(list.size())});
        data->indices.insert(data->indices.end(), list.begin(), list.end());
    }
    for (const Humanoid::Joint& joint : Humanoid::Joints(body)) {
        data->jointNames.append(joint.name);
        QMatrix4x4 inverseBind;
        inverseBind.translate(-Humanoid::RestPosition(body, joint.name));
        data->inverseBindPoses.push_back(inverseBind);
    }
    for (const auto& [name, shape] : shapes) {
        BlendShape blend{name, std::vector<QVector3D>(vertices.size()), {}};
        for (std::size_t i = 0; i < vertices.size(); ++i)
            blend.positionDeltas[i] = shape(features[i], vertices[i].position - anchors[i], vertices[i].position);
        data->blendShapes.push_back(std::move(blend));
    }
    return data;
}
