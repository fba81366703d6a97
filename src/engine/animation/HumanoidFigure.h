#pragma once

#include "engine/animation/Humanoid.h"
#include "engine/scene/Component.h"

#include <QColor>

class Animator;
class LodGroup;
class SkinnedMesh;
Q_MOC_INCLUDE("engine/animation/Animator.h")
Q_MOC_INCLUDE("engine/render/LodGroup.h")
Q_MOC_INCLUDE("engine/render/SkinnedMesh.h")

/// A plain generated person on the shared rig: the skeleton, the body at three levels of detail, a billboard for
/// far away, an `Animator` playing the humanoid controller and a `LodGroup`, all made on its node when it wakes.
/// It stands in wherever a figure is wanted before real avatar art exists.
class HumanoidFigure : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, female, false)
    SCENE_VALUE(QColor, skinColor, "#e3b08f")
    SCENE_VALUE(QColor, topColor, "#4f7fc4")
    SCENE_VALUE(QColor, bottomColor, "#3b4256")
    SCENE_VALUE(QColor, shoesColor, "#2b2b30")
    SCENE_VALUE(QColor, hairColor, "#4a3426")
    /// Screen heights below which each level gives way to the next: levels 0, 1 and 2, then the billboard.
    SCENE_VALUE(float, detail1Below, 0.35f)
    SCENE_VALUE(float, detail2Below, 0.25f)
    SCENE_VALUE(float, billboardBelow, 0.05f)
    SCENE_VALUE(float, cullBelow, 0.03f)

public:
    Ref<Animator> Motion() const { return animator; }
    Ref<LodGroup> Levels() const { return lodGroup; }
    /// The body mesh of a level of detail, 0 to 2.
    Ref<SkinnedMesh> Body(int level) const;
    GameObject BillboardQuad() const { return billboard; }
    GameObject Armature() const { return armature; }

private:
    void OnCreate() override;
    QImage Picture() const;

    Ref<Animator> animator;
    Ref<LodGroup> lodGroup;
    std::vector<GameObject> levels;
    GameObject billboard;
    GameObject armature;
};
