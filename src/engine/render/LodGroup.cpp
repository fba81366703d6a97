/*
 * Picks one level of detail per frame by the share of the screen's height that the group's bounds
 * cover. SetLevels sorts the levels and measures their bounds, OnLateFrame chooses the first level
 * whose threshold is met, and Show switches the renderers when the choice differs from `current`.
 * Levels come from code or, on the first enabling without any, from the scene's lists.
 */
#include "engine/render/LodGroup.h"

#include "engine/render/Billboard.h"
#include "engine/render/CameraLens.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/SkinnedMesh.h"

#include <QtMath>

void LodGroup::SetLevels(std::vector<Level> next)
{
    levels = std::move(next);
    // Largest threshold first, since OnLateFrame takes the first match.
    std::ranges::sort(levels, [](const Level& a, const Level& b) { return a.screenHeight > b.screenHeight; });
    RecalculateBounds();
    // Equals no possible choice, not even -1 for culled, so the next choice always reaches Show.
    current = -2;
}

void LodGroup::RecalculateBounds()
{
    // The box starts inside out; if nothing is included it stays so, which the check after the
    // loops detects.
    QVector3D low(1e9f, 1e9f, 1e9f);
    QVector3D high = -low;
    const auto include = [&](QVector3D point) {
        const QVector3D local = Object().InverseTransformPoint(point);
        low = QVector3D(std::min(low.x(), local.x()), std::min(low.y(), local.y()), std::min(low.z(), local.z()));
        high = QVector3D(std::max(high.x(), local.x()), std::max(high.y(), local.y()), std::max(high.z(), local.z()));
    };
    for (const Level& level : levels) {
        for (GameObject renderer : level.renderers) {
            if (!renderer)
                continue;
            if (const Ref<SkinnedMesh> mesh = renderer.Get<SkinnedMesh>(); mesh && mesh->Data()) {
                const QVector3D half = mesh->BoundsSize() / 2;
                include(renderer.TransformPoint(mesh->BoundsCentre() - half));
                include(renderer.TransformPoint(mesh->BoundsCentre() + half));
            } else if (const Ref<Billboard> billboard = renderer.Get<Billboard>()) {
                include(renderer.Position() - kUp * billboard->height / 2);
                include(renderer.Position() + kUp * billboard->height / 2);
            }
        }
    }
    if (low.x() > high.x()) {
        centre = {};
        height = 0;
        return;
    }
    centre = (low + high) / 2;
    height = high.y() - low.y();
}

float LodGroup::ScreenHeightFrom(QVector3D eye, float fieldOfView) const
{
    // Both `size` and the measured height are unscaled, so the object's scale is applied here.
    const float metres = (size > 0 ? size : height) * Object().WorldScale().y();
    const float distance = std::max((Object().TransformPoint(centre) - eye).length(), 1e-3f);
    // 2 metres seen from 10 metres at 60 degrees cover 2 / (20 * 0.577), about 0.17 of the screen.
    return metres / (2 * distance * std::tan(qDegreesToRadians(fieldOfView) / 2));
}

void LodGroup::OnLateFrame()
{
    const float bias = RenderQuality::Current().lodBias;
    const Ref<CameraLens> camera = CameraLens::Main();
    if (!camera || levels.empty())
        return;
    lastHeight = ScreenHeightFrom(camera->Object().Position(), camera->FieldOfView());
    int level = -1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // A bias above 1 favours coarser levels: a threshold of 0.1 with a bias of 2 needs 0.2.
        if (lastHeight >= levels[i].screenHeight * bias) {
            level = int(i);
            break;
        }
    }
    if (level != current)
        Show(level);
}

void LodGroup::Show(int level)
{
    current = level;
    const std::vector<GameObject> none;
    const std::vector<GameObject>& shown = level >= 0 ? levels[std::size_t(level)].renderers : none;
    for (const Level& each : levels) {
        for (GameObject renderer : each.renderers) {
            // Renderers that the new level shares are left alone, so they are not switched off and
            // on again.
            if (renderer && std::ranges::find(shown, renderer) == shown.end())
                renderer.SetActive(false);
        }
    }
    for (GameObject renderer : shown) {
        if (renderer)
            renderer.SetActive(true);
    }
}

void LodGroup::OnEnable()
{
    current = -2;
    if (!levels.empty())
        return;
    // Levels written in the scene, most detailed first; a level without a threshold takes none.
    std::vector<Level> authored;
    const std::vector<GameObject>* lists[] = {&level0, &level1, &level2, &level3};
    for (size_t i = 0; i < std::size(lists); ++i) {
        // The first empty list ends the levels; any after it are ignored.
        if (lists[i]->empty())
            break;
        authored.push_back({i < size_t(screenHeights.size()) ? float(screenHeights[qsizetype(i)]) : 0.0f, *lists[i]});
    }
    if (!authored.empty())
        SetLevels(std::move(authored));
}
