/*
 * Builds an avatar's body on its node and decides what is drawn of it at each level of detail.
 * `OnCreate` makes the skeleton, a holder with one mesh for each part and level, the billboard and
 * the level group. Wearables hang as children of the slots, and `SetUpLevels` collects parts, slot
 * children and billboard into the group as they are at that moment, so it has to run again after
 * dressing or merging. Face changes go through `SelectShape` as blend-shape weights, and `Picture`
 * redraws the current state on the CPU for the billboard.
 */
#include "client/avatar/body/AvatarBodySettings.h"

#include "client/avatar/art/AvatarPicture.h"
#include "client/avatar/elements/AvatarElement.h"
#include "engine/animation/Animator.h"
#include "engine/render/Billboard.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/scene/Scenes.h"

using GENDER = AvatarCustomizationUIManager::GENDER;

namespace {

/// The billboard's height over the figure's, and its width over its height.
constexpr float kBillboardHeadroom = 0.12f;
constexpr float kBillboardAspect = 0.42f;

} // namespace

void AvatarBodySettings::OnCreate()
{
    const Humanoid::Body body = gender == 2 ? Humanoid::Body::Female : Humanoid::Body::Male;
    // The skeleton comes first because each part mesh below takes it as its root bone.
    armature = Humanoid::BuildSkeleton(Object(), body);
    for (int level = 0; level < 3; ++level) {
        for (int p = 0; p < AvatarArt::kPartCount; ++p) {
            const auto part = Part(p);
            const QString name = AvatarArt::PartName(part) + (level == 0 ? QString() : QString("LOD%1").arg(level));
            const GameObject holder = GameObject::Create(name, Object());
            const GameObject model = Instantiate("AvatarPartModel", holder);
            model.SetName(name + "_Mesh");
            const Ref<SkinnedMesh> mesh = model.Get<SkinnedMesh>();
            mesh->rootBone = armature;
            mesh->SetData(AvatarArt::BodyPart(body, part, level));
            // Until the first set-up only the finest level shows.
            model.SetActive(level == 0);
            parts[std::size_t(level)][std::size_t(p)] = holder;
        }
    }
    // A premade template keeps its own head weights, so its heads are not taken for shape changes.
    if (!premade) {
        // For a premade template these three stay null, and `SelectShape` passes over null heads.
        headRenderer = PartMesh(Part::Head, 0);
        headRendererLOD1 = PartMesh(Part::Head, 1);
        headRendererLOD2 = PartMesh(Part::Head, 2);
    }

    billboard = Instantiate("FigureBillboard", Object());
    billboard.SetName("Billboard");
    const Ref<Billboard> quad = billboard.Get<Billboard>();
    // With the head joint at 1.5 m the quad is 1.84 m high and about 0.77 m wide. `Picture` frames
    // its view from these same sizes, so a change here alters the snapshot as well.
    quad->height = Humanoid::RestPosition(body, "Head").y() + 0.22f + kBillboardHeadroom;
    quad->width = quad->height * kBillboardAspect;
    // Raised by half its height, so that the quad spans from the figure's ground level upwards, as
    // the view in `Picture` does.
    billboard.SetLocalPosition({0, quad->height / 2, 0});
    billboard.SetActive(false);

    animator = Object().GetOrAdd<Animator>();
    animator->SetController(Humanoid::Controller());
    lodGroup = Object().GetOrAdd<LodGroup>();
}

GameObject AvatarBodySettings::PartObject(Part part, int level) const
{
    // Only the level is checked; `part` must be below `kPartCount`.
    return level >= 0 && level < 3 ? parts[std::size_t(level)][std::size_t(part)] : GameObject();
}

Ref<SkinnedMesh> AvatarBodySettings::PartMesh(Part part, int level) const
{
    const GameObject holder = PartObject(part, level);
    if (!holder)
        return {};
    // The holder's first child is taken as the mesh, so nothing else may be placed in front of it.
    const std::vector<GameObject> children = holder.Children();
    return children.empty() ? Ref<SkinnedMesh>() : children.front().Get<SkinnedMesh>();
}

// Switches the holders and leaves the meshes under them alone, so hiding a part does not disturb
// which level the group is showing.
void AvatarBodySettings::SetPartActive(Part part, bool active) const
{
    for (int level = 0; level < 3; ++level) {
        if (const GameObject holder = PartObject(part, level))
            holder.SetActive(active);
    }
}

bool AvatarBodySettings::PartActive(Part part) const
{
    // The finest level answers for all three, which holds as long as parts are switched through
    // `SetPartActive`. It reads the holder's own state, so a hidden avatar still reports its parts
    // as worn.
    const GameObject holder = PartObject(part, 0);
    return holder && holder.ActiveSelf();
}

// Returns a reference, so a caller can fill the slot as well as read it. Hair, and a type that
// matches no case, both end at `hairSlot`.
GameObject& AvatarBodySettings::Slot(int typeHundred)
{
    switch (AvatarElement::SetElementType(typeHundred)) {
    case AvatarElement::BEARD: return beardSlot;
    case AvatarElement::TOP: return topSlot;
    case AvatarElement::BOTTOM: return bottomSlot;
    case AvatarElement::STOCKINGS: return stockingsSlot;
    case AvatarElement::SHOES: return shoeSlot;
    case AvatarElement::ACCESORIES: return accesorySlot;
    case AvatarElement::GLASSES: return glassesSlot;
    case AvatarElement::LEFT_HAND: return leftHandSlot;
    case AvatarElement::RIGHT_HAND: return rightHandSlot;
    case AvatarElement::HAIR: break;
    }
    return hairSlot;
}

GENDER AvatarBodySettings::Gender() const
{
    return gender == 2 ? AvatarCustomizationUIManager::FEMALE : AvatarCustomizationUIManager::MALE;
}

const AvatarCustomizationElements& AvatarBodySettings::customizationElements() const
{
    return AvatarCustomizationElementsScriptableObject::Of(Gender()).elements;
}

void AvatarBodySettings::UpdateLODGroup()
{
    SetUpLevels(lod1Distance, lod2Distance, lod3Distance, cullingDistance);
}

void AvatarBodySettings::UpdateAnnouncerLODGroup()
{
    // These thresholds lie far below the defaults of `UpdateLODGroup`, 0.004 to 0.001 against 0.35
    // to 0.03, so the switches between levels come much later as the figure shrinks.
    SetUpLevels(0.004f, 0.003f, 0.002f, 0.001f);
}

void AvatarBodySettings::UpdateSpriteLODGroup()
{
    // The three mesh thresholds are crowded just under 1, which leaves the billboard by far the
    // widest span, from 0.97 down to 0.001.
    SetUpLevels(0.99f, 0.98f, 0.97f, 0.001f);
}

namespace {

/// The parts below the head, all in skin on one material: what a merge draws together.
constexpr AvatarArt::Part kMergedParts[] = {
    AvatarArt::Part::UpperArm, AvatarArt::Part::LowNeck, AvatarArt::Part::Torso, AvatarArt::Part::Hands,
    AvatarArt::Part::Hips,     AvatarArt::Part::Legs,    AvatarArt::Part::Ankle, AvatarArt::Part::Feet,
    AvatarArt::Part::LowArm,   AvatarArt::Part::Shoulder};

/// Appends `part` to `into`, joining the joint lists by name.
void Append(SkinnedMeshData& into, const SkinnedMeshData& part)
{
    // Maps the part's joint numbers to those of the merged list. If `into` holds joints A and B
    // and the part lists B and C, C is appended as number 2 and the map is {1, 2}.
    std::vector<int> joint(std::size_t(part.jointNames.size()));
    for (qsizetype j = 0; j < part.jointNames.size(); ++j) {
        qsizetype at = into.jointNames.indexOf(part.jointNames[j]);
        if (at < 0) {
            at = into.jointNames.size();
            into.jointNames.append(part.jointNames[j]);
            // Names and inverse bind poses have to grow together, as both are read by joint
            // number. A joint already present keeps the pose it came with, so the parts must share
            // one rest pose.
            into.inverseBindPoses.push_back(part.inverseBindPoses[std::size_t(j)]);
        }
        joint[std::size_t(j)] = int(at);
    }
    // Taken before the vertices are added: the part's indices count from its own first vertex and
    // are shifted by this much. Subsets and blend shapes are not carried over, so the merged mesh
    // is a single run of triangles.
    const auto first = quint32(into.vertices.size());
    for (SkinVertex vertex : part.vertices) {
        // An unused influence, or one whose joint number is out of range, is pointed at joint 0 so
        // that no number refers past the merged list.
        for (std::size_t k = 0; k < vertex.joints.size(); ++k)
            if (vertex.weights[k] > 0 && vertex.joints[k] >= 0 && std::size_t(vertex.joints[k]) < joint.size())
                vertex.joints[k] = joint[std::size_t(vertex.joints[k])];
            else
                vertex.joints[k] = 0;
        into.vertices.push_back(vertex);
    }
    for (const quint32 index : part.indices)
        into.indices.push_back(first + index);
}

} // namespace

void AvatarBodySettings::MergeStaticParts()
{
    for (int level = 0; level < 3; ++level) {
        // A level that is already merged is left as it is, so a second call does not pick up parts
        // shown since then.
        if (merged[std::size_t(level)])
            continue;
        auto data = std::make_shared<SkinnedMeshData>();
        std::vector<GameObject> taken;
        QColor skin;
        for (const Part part : kMergedParts) {
            const Ref<SkinnedMesh> mesh = PartMesh(part, level);
            // A part that a wearable hides is left out; one with several materials keeps its own mesh.
            if (!mesh || !mesh->Data() || mesh->Data()->subsets.size() > 1 || !PartActive(part))
                continue;
            Append(*data, *mesh->Data());
            // The merged mesh has a single colour, that of the first part taken; the others are
            // assumed to have the same skin.
            if (!skin.isValid())
                skin = Mesh(mesh->Object()).Color("_MainColor");
            taken.push_back(mesh->Object());
        }
        // One part alone would save no draw call. Nothing has been hidden by this point, so the
        // level simply keeps its separate meshes.
        if (taken.size() < 2)
            continue;
        const GameObject model = Instantiate("AvatarPartModel", Object());
        model.SetName(QString("MergedBody") + (level == 0 ? QString() : QString("LOD%1").arg(level)));
        model.SetLayer(taken.front().Layer());
        const Ref<SkinnedMesh> mesh = model.Get<SkinnedMesh>();
        mesh->rootBone = armature;
        mesh->SetData(std::move(data));
        Mesh(model).SetColor("_MainColor", skin);
        // The part's mesh is hidden for good, and stops following the bones; its holder still says whether the part
        // is worn.
        for (const GameObject& part : taken) {
            part.SetActive(false);
            part.Get<SkinnedMesh>()->SetEnabled(false);
        }
        // It stays hidden until the level group shows it, and it enters the group only at the next
        // `SetUpLevels`.
        model.SetActive(false);
        merged[std::size_t(level)] = model;
        mergedFrom[std::size_t(level)] = std::move(taken);
    }
}

GameObject AvatarBodySettings::MergedParts(int level) const
{
    return level >= 0 && level < 3 ? merged[std::size_t(level)] : GameObject();
}

void AvatarBodySettings::SetUpLevels(float level0, float level1, float level2, float level3)
{
    // The shoulders are a part like the others: each level shows its own.
    static constexpr Part kOrder[] = {Part::Head,  Part::UpperArm, Part::LowNeck, Part::Torso,
                                      Part::Hands, Part::Hips,     Part::Legs,    Part::Ankle,
                                      Part::Feet,  Part::LowArm,   Part::Shoulder};
    const GameObject held[] = {hairSlot, beardSlot,    topSlot,     bottomSlot,   stockingsSlot,
                               shoeSlot, accesorySlot, glassesSlot, leftHandSlot, rightHandSlot};
    std::vector<LodGroup::Level> levels;
    const float thresholds[] = {level0, level1, level2};
    for (int level = 0; level < 3; ++level) {
        // The thresholds are expected to fall from level to level, with the billboard's the
        // lowest.
        LodGroup::Level entry{thresholds[level], {}};
        const GameObject together = MergedParts(level);
        if (together)
            entry.renderers.push_back(together);
        for (const Part part : kOrder) {
            const Ref<SkinnedMesh> mesh = PartMesh(part, level);
            // What the merged mesh draws stays hidden.
            const auto& drawn = mergedFrom[std::size_t(level)];
            // Listing a merged part again would let the group switch its mesh object back on.
            // Without a merge the list is empty and no part is skipped.
            if (mesh && std::ranges::find(drawn, mesh->Object()) != drawn.end())
                continue;
            entry.renderers.push_back(mesh ? mesh->Object() : GameObject());
        }
        for (const GameObject& slot : held) {
            if (!slot)
                continue;
            const std::vector<GameObject> children = slot.Children();
            if (children.empty())
                continue;
            // A single child serves all three levels. With more, each level takes its own and the
            // last one fills in: with two children, levels 1 and 2 both show the second.
            entry.renderers.push_back(children.size() == 1
                                          ? children.front()
                                          : children[std::min<std::size_t>(std::size_t(level), children.size() - 1)]);
        }
        levels.push_back(std::move(entry));
    }
    // The billboard is made opaque again with each set-up, whatever opacity it had before.
    Mesh(billboard).SetFloat("_Opacity", 1);
    levels.push_back({level3, {billboard}});
    lodSetted = true;
    lodGroup->SetLevels(std::move(levels));
}

void AvatarBodySettings::SelectShape(const std::vector<int>& listed, int i, float weight, std::optional<int> skip)
{
    // The coarsest head is left out, so it keeps the weights it has whichever shape is chosen.
    for (const Ref<SkinnedMesh>& head : {headRenderer, headRendererLOD1}) {
        if (!head)
            continue;
        for (const int shape : listed) {
            // An empty `skip` equals no shape number, so without one the whole list is zeroed.
            // Zeroing comes before setting because the chosen shape is normally in the list: for
            // {3, 4, 5} and 4, all three drop to 0 and then 4 rises.
            if (shape != skip)
                head->SetBlendShapeWeight(shape, 0);
        }
        if (i != skip)
            head->SetBlendShapeWeight(i, weight);
    }
}

void AvatarBodySettings::ChangeHeadShape(int i, GENDER g)
{
    if (premade)
        return;
    // With both the choice and `skip` at 0 this call only clears the face shapes. Choice 0
    // therefore ends as the plain face, and the early return also leaves it plain for other
    // genders.
    SelectShape(customizationElements().headShape, 0, 0);
    if (i == 0 || (g != AvatarCustomizationUIManager::MALE && g != AvatarCustomizationUIManager::FEMALE))
        return;
    // The list is empty because the clearing is already done. Female faces take the shape at 60
    // and male ones at 100, by the gender passed in, while the list of shapes cleared follows the
    // body's own.
    SelectShape({}, i, g == AvatarCustomizationUIManager::FEMALE ? 60 : 100);
}

void AvatarBodySettings::ChangeBrowShape(int i, GENDER)
{
    if (!premade)
        SelectShape(customizationElements().browShape, i, 100);
}

void AvatarBodySettings::ChangeEyeShape(int i, GENDER)
{
    // Shape 0 is skipped here, so choosing 0 just clears the other eye shapes.
    if (!premade)
        SelectShape(customizationElements().eyeShape, i, 100, 0);
}

void AvatarBodySettings::ChangeNoseShape(int i, GENDER g)
{
    if (premade)
        return;
    // Clears in the same way as the face shapes; a gender that is neither male nor female stops at
    // the cleared nose.
    SelectShape(customizationElements().noseShape, 0, 0);
    if (g == AvatarCustomizationUIManager::MALE || g == AvatarCustomizationUIManager::FEMALE)
        SelectShape({}, i, g == AvatarCustomizationUIManager::FEMALE ? 60 : 100);
}

void AvatarBodySettings::ChangeMouthShape(int i, GENDER)
{
    if (!premade)
        SelectShape(customizationElements().mouthShape, i, 100);
}

QImage AvatarBodySettings::Picture(int level, QSize size) const
{
    std::vector<AvatarPicture::Piece> pieces;
    const auto add = [&](const Ref<SkinnedMesh>& mesh) {
        if (!mesh || !mesh->Data())
            return;
        // The piece borrows the mesh's data by pointer, which is enough because the pieces are
        // used up before this method returns.
        AvatarPicture::Piece piece{mesh->Data(), {}, {}};
        const Mesh model(mesh->Object());
        for (int slot = 0; slot < model.MaterialCount(); ++slot)
            piece.colours.push_back(model.Color("_MainColor", slot));
        for (int s = 0; s < mesh->BlendShapeCount(); ++s)
            piece.weights.push_back(mesh->BlendShapeWeight(s));
        pieces.push_back(std::move(piece));
    };
    // Parts are read from their own meshes even after a merge: the holders still tell what is
    // worn, and the hidden meshes still have their data and colours.
    for (int p = 0; p < AvatarArt::kPartCount; ++p) {
        if (PartActive(Part(p)))
            add(PartMesh(Part(p), level));
    }
    for (const GameObject& slot : {hairSlot, beardSlot, topSlot, bottomSlot, stockingsSlot, shoeSlot, accesorySlot,
                                   glassesSlot, leftHandSlot, rightHandSlot}) {
        if (!slot)
            continue;
        const std::vector<GameObject> children = slot.Children();
        // Picks the level's child or the last one there is, in step with `SetUpLevels`, so the
        // snapshot shows the same wearable meshes.
        if (!children.empty())
            add(children[std::min<std::size_t>(std::size_t(level), children.size() - 1)].Get<SkinnedMesh>());
    }
    const Ref<Billboard> quad = billboard.Get<Billboard>();
    return AvatarPicture::Render(pieces, size, QRectF(-quad->width / 2, 0, quad->width, quad->height));
}

QSizeF AvatarBodySettings::BillboardSize() const
{
    const Ref<Billboard> quad = billboard.Get<Billboard>();
    return {quad->width, quad->height};
}

void AvatarBodySettings::PaintBillboard()
{
    // The size works out at 100 by 240 pixels, as 120 * 0.42 * 2 is 100.8 and is cut to a whole
    // number; it keeps the quad's proportions closely, so the figure is hardly stretched. Level 1
    // is the coarser of the two heads that follow the face shapes.
    SetBillboardPicture(Picture(1, QSize(int(120 * kBillboardAspect * 2), 240)));
}

void AvatarBodySettings::SetBillboardPicture(const QImage& picture)
{
    billboard.Get<Billboard>()->SetPicture(picture);
}
