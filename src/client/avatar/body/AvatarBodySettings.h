#pragma once

#include "client/avatar/art/AvatarArt.h"
#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "engine/scene/Component.h"

class Animator;
class LodGroup;
class SkinnedMesh;

/// The body on every avatar's root: the skeleton, the eleven body parts at three levels of detail, the slots of the
/// wearables placed on it, the head's blend shapes, the far-away billboard and the level-of-detail group. It makes
/// all of these on its node when it wakes.
///
/// Each body part is an object whose own active state says whether the part shows at all (a wearable that covers it
/// hides it); its one child is the mesh that the level-of-detail group switches.
class AvatarBodySettings : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// 1 male, 2 female.
    SCENE_VALUE(int, gender, 1)
    /// A premade template keeps the head weights it was made with.
    SCENE_VALUE(bool, premade, false)
    SCENE_VALUE(float, lod1Distance, 0.35f)
    SCENE_VALUE(float, lod2Distance, 0.25f)
    SCENE_VALUE(float, lod3Distance, 0.05f)
    SCENE_VALUE(float, cullingDistance, 0.03f)

public:
    using Part = AvatarArt::Part;

    /// A body part at a level of detail, 0 to 2; null when it was not made.
    GameObject PartObject(Part part, int level) const;
    /// The mesh that shows a body part at a level.
    Ref<SkinnedMesh> PartMesh(Part part, int level) const;
    /// Shows or hides a part at all three levels.
    void SetPartActive(Part part, bool active) const;
    bool PartActive(Part part) const;

    GameObject hairSlot;
    GameObject beardSlot;
    GameObject topSlot;
    GameObject bottomSlot;
    GameObject stockingsSlot;
    GameObject shoeSlot;
    GameObject accesorySlot;
    GameObject glassesSlot;
    GameObject leftHandSlot;
    GameObject rightHandSlot;
    /// The slot of a wearable type, by its hundred.
    GameObject& Slot(int typeHundred);

    GameObject faceCam;
    GameObject microphone;
    GameObject billboard;
    GameObject armature;

    Ref<SkinnedMesh> headRenderer;
    Ref<SkinnedMesh> headRendererLOD1;
    Ref<SkinnedMesh> headRendererLOD2;
    Ref<class LodGroup> lodGroup;
    Ref<class Animator> animator;

    bool lodSetted = false;
    bool spriteModeEnabled = false;
    bool lodModeOn = true;

    AvatarCustomizationUIManager::GENDER Gender() const;
    const AvatarCustomizationElements& customizationElements() const;

    void UpdateLODGroup();
    void UpdateAnnouncerLODGroup();
    void UpdateSpriteLODGroup();

    /// Draws the body below the head as one mesh per level of detail instead of a mesh per part, once the avatar is
    /// dressed: a figure then costs a few draw calls rather than twenty. Only the parts shown now are merged, so it
    /// is for avatars that are not dressed again, such as the players of a world. The set-ups then use the merged
    /// meshes; the head keeps its own mesh for its face shapes and colours.
    void MergeStaticParts();
    /// The merged mesh of a level; null before `MergeStaticParts` or for a level with nothing to merge.
    GameObject MergedParts(int level) const;

    void ChangeHeadShape(int i, AvatarCustomizationUIManager::GENDER gender);
    void ChangeBrowShape(int i, AvatarCustomizationUIManager::GENDER gender);
    void ChangeEyeShape(int i, AvatarCustomizationUIManager::GENDER gender);
    void ChangeNoseShape(int i, AvatarCustomizationUIManager::GENDER gender);
    void ChangeMouthShape(int i, AvatarCustomizationUIManager::GENDER gender);

    /// Draws the avatar as it stands now onto the billboard.
    void PaintBillboard();
    /// The avatar as it stands now, seen from the front at a level of detail, framed as the billboard shows it, on a
    /// transparent ground.
    QImage Picture(int level, QSize size) const;
    /// The billboard's width and height, in metres.
    QSizeF BillboardSize() const;
    /// Puts a snapshot picture on the billboard.
    void SetBillboardPicture(const QImage& picture);

private:
    void OnCreate() override;
    /// Levels 0 to 2 of the parts and filled slots, then the billboard, below the given thresholds.
    void SetUpLevels(float level0, float level1, float level2, float level3);
    /// Zeroes the listed shapes and sets one, on the two animated heads; `skip` is never touched.
    void SelectShape(const std::vector<int>& listed, int i, float weight, std::optional<int> skip = std::nullopt);

    std::array<std::array<GameObject, AvatarArt::kPartCount>, 3> parts;
    std::array<GameObject, 3> merged;
    /// The part meshes that each level's merged mesh draws.
    std::array<std::vector<GameObject>, 3> mergedFrom;
};
