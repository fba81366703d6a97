#pragma once

#include "engine/scene/Component.h"

/// Shows one level of detail of an object at a time, chosen by how much of the screen's height the object's bounds
/// cover from the main camera. Level 0 is the most detailed. A level is shown while that fraction is at least its
/// threshold (times the render quality's bias) and no earlier level's is met; below the last threshold nothing is
/// shown. Renderers are objects that the group activates and deactivates; one may serve several levels. Without a main
/// camera the levels stay as they are.
class LodGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The height of the bounds in metres; 0 takes it from the skinned meshes and billboards of the levels.
    SCENE_VALUE(float, size, 0)
    /// Levels written in the scene: the renderers of each, most detailed first, and their thresholds in that order.
    /// Code that sets the levels itself leaves these empty.
    SCENE_LIST(GameObject, level0)
    SCENE_LIST(GameObject, level1)
    SCENE_LIST(GameObject, level2)
    SCENE_LIST(GameObject, level3)
    SCENE_VALUE(QList<qreal>, screenHeights)

public:
    struct Level {
        /// Fraction of the screen's height, from 0 to 1, below which this level gives way to the next.
        float screenHeight = 0;
        std::vector<GameObject> renderers;
    };

    /// Replaces every level, with thresholds from the largest down, and recalculates the bounds. Renderers of the old
    /// levels that are in none of the new ones are left as they are.
    void SetLevels(std::vector<Level> levels);
    const std::vector<Level>& Levels() const { return levels; }
    /// Measures the levels' skinned meshes and billboards again, unless `size` is set.
    void RecalculateBounds();

    /// The level shown; -1 when culled or before the first choice.
    int CurrentLevel() const { return current; }
    /// The covered fraction of the screen's height at the last choice.
    float ScreenHeight() const { return lastHeight; }
    /// The fraction that the bounds cover from a camera at `eye` with a vertical field of view in degrees.
    float ScreenHeightFrom(QVector3D eye, float fieldOfView) const;

private:
    void OnLateFrame() override;
    void OnEnable() override;
    void Show(int level);

    std::vector<Level> levels;
    /// Centre in the group's own space, and height in metres of the unscaled object.
    QVector3D centre;
    float height = 0;
    float lastHeight = 0;
    int current = -2;
};
