#pragma once

#include "engine/animation/Humanoid.h"
#include "engine/render/SkinnedMeshData.h"

#include <QColor>

#include <memory>

/// The generated art of the avatars: the two bodies cut into their eleven parts at three levels of detail, the
/// head with the blend shapes of its face, brows, eyes, nose and mouth, and every wearable of both catalogues.
/// All of it is skinned to the shared humanoid rig; level 0 is the finest.
namespace AvatarArt {

/// The body's parts, in the order the body keeps them.
enum Part { Head, UpperArm, Shoulder, LowNeck, Torso, Hands, Hips, Legs, Ankle, Feet, LowArm, kPartCount };
QString PartName(Part part);

/// The head's material slots. Every other part has its skin in slot 0.
enum HeadSlot { HeadSkin, HeadBrows, HeadEyes, HeadLips, HeadIris, HeadPupil, kHeadSlots };

std::shared_ptr<const SkinnedMeshData> BodyPart(Humanoid::Body body, Part part, int detail);

/// The head's blend-shape indexes of each head part; the face's first, 0, is a shape that moves nothing.
struct HeadShapes {
    std::vector<int> face, brow, eye, nose, mouth;
};
const HeadShapes& ShapeIndexes();

/// A wearable, as its catalogue entry holds it.
struct Wearable {
    QString name;
    /// One mesh for every level, or one per level; none for going without.
    std::vector<std::shared_ptr<const SkinnedMeshData>> meshes;
    /// The body parts it covers, as bits of `Part`.
    unsigned hides = 0;
    bool secondaryColor = false;
    std::vector<QColor> colors;
    std::vector<QColor> secondaryColors;
    /// For a beard: the head's shapes that it copies.
    std::vector<int> blendShapes;
};

/// The wearables of a type, by its hundred (700 hair, 100 beard, ... as the element ids number them).
std::vector<std::shared_ptr<const Wearable>> Wearables(Humanoid::Body body, int typeHundred);

} // namespace AvatarArt
