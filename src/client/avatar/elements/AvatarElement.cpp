/*
 * Turns a catalogue entry into an object with meshes and fits it to an avatar's body. Create
 * builds the object and copies the entry's flags and colours; AssignBodyVariables has to follow,
 * since it finds the body, takes the slot and binds the meshes. UpdateBlenshapes and CoverBody do
 * nothing until a body has been found. An element's id carries its type in the hundreds, which the
 * two SetElementType functions decode.
 */
#include "client/avatar/elements/AvatarElement.h"

#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/scene/Scenes.h"

using Part = AvatarArt::Part;

AvatarElement::ELEMENTTYPE AvatarElement::SetElementType(int id)
{
    // Indexed by id / 100: 250 gives entry 2, TOP, and 1099 gives entry 10, RIGHT_HAND. Entry 0
    // only fills the place, as the check below sends ids under 100 to HAIR before the lookup.
    static constexpr ELEMENTTYPE kByHundred[] = {HAIR,       BEARD, TOP,     BOTTOM,    STOCKINGS, SHOES,
                                                 ACCESORIES, HAIR,  GLASSES, LEFT_HAND, RIGHT_HAND};
    if (id < 100 || id > 1099)
        return HAIR;
    return kByHundred[id / 100];
}

std::vector<int> AvatarElement::DefaultBeardBlendshapes()
{
    // These 20 indices and the 31 from 38 to 68 make 51 shapes. UpdateBlenshapes uses the same
    // index on the head and on the beard, so both meshes must number their shapes alike.
    std::vector<int> shapes = {1, 2, 3, 4, 5, 6, 15, 17, 19, 21, 22, 23, 25, 26, 27, 31, 32, 33, 34, 35};
    for (int i = 38; i <= 68; ++i)
        shapes.push_back(i);
    return shapes;
}

AvatarElementHead::ELEMENTTYPE_HEAD AvatarElementHead::SetElementType(int id)
{
    // For example 1234 gives (1234 - 1000) / 100 = 2, EYE. The range check keeps the index within
    // the five entries.
    static constexpr ELEMENTTYPE_HEAD kByHundred[] = {FACE, BROW, EYE, NOSE, MOUTH};
    if (id < 1000 || id > 1499)
        return FACE;
    return kByHundred[(id - 1000) / 100];
}

Ref<AvatarElement> AvatarElement::Create(const WearableTemplate& entry, GameObject avatarRoot)
{
    const GameObject object = GameObject::Create(entry.name, avatarRoot);
    const Ref<AvatarElement> element = object.Add<AvatarElement>();
    element->id = entry.id;
    // The id is known only after the component has been added, so the type is worked out here
    // rather than left to OnEnable.
    element->elementType = SetElementType(entry.id);
    const AvatarArt::Wearable& art = *entry.art;
    // The mask holds one bit per part, at the part's enum value: a part with value 3 is hidden
    // when the mask contains 8.
    const auto hides = [&](Part part) { return (art.hides & (1u << part)) != 0; };
    element->disableHead = hides(Part::Head);
    element->disableUpperArm = hides(Part::UpperArm);
    element->disableLowNeck = hides(Part::LowNeck);
    element->disableShoulder = hides(Part::Shoulder);
    element->disableTorso = hides(Part::Torso);
    element->disableHands = hides(Part::Hands);
    element->disableHips = hides(Part::Hips);
    element->disableLegs = hides(Part::Legs);
    element->disableAnkle = hides(Part::Ankle);
    element->disableFeet = hides(Part::Feet);
    element->disableLowArm = hides(Part::LowArm);
    element->hasSecondaryColor = art.secondaryColor;
    element->colorList = art.colors;
    element->secondaryColorList = art.secondaryColors;
    // An entry that lists no shapes keeps the default beard list.
    if (!art.blendShapes.empty())
        element->beardBlendshapes = art.blendShapes;
    for (std::size_t level = 0; level < art.meshes.size(); ++level) {
        const GameObject model = Instantiate("AvatarPartModel", object);
        model.SetName(entry.name + (art.meshes.size() == 1 ? QString() : QString("_LOD%1").arg(level)));
        model.Get<SkinnedMesh>()->SetData(art.meshes[level]);
        // Until the body's levels of detail are set up only the finest level shows.
        model.SetActive(level == 0);
    }
    return element;
}

void AvatarElement::UpdateBlenshapes(const std::vector<int>& blendShapes, int childIndex)
{
    const std::vector<GameObject> children = Object().Children();
    if (!bodySettings || childIndex < 0 || std::size_t(childIndex) >= children.size())
        return;
    const Ref<SkinnedMesh> mesh = children[std::size_t(childIndex)].Get<SkinnedMesh>();
    if (!mesh)
        return;
    for (const int shape : blendShapes) {
        // Where both head levels exist, the LOD1 weight is written last and is the one that stays.
        for (const Ref<SkinnedMesh>& head : {bodySettings->headRenderer, bodySettings->headRendererLOD1}) {
            if (head)
                mesh->SetBlendShapeWeight(shape, head->BlendShapeWeight(shape));
        }
    }
}

void AvatarElement::AssignBodyVariables(bool isMaker)
{
    // A wearable made by code carries no skeleton of its own: every child is one of its meshes.
    meshRenderers.clear();
    for (const GameObject& child : Object().Children()) {
        if (const Ref<SkinnedMesh> mesh = child.Get<SkinnedMesh>())
            meshRenderers.push_back(mesh);
    }
    const GameObject body = Object().Parent();
    bodySettings = body ? body.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    if (!bodySettings) {
        Log::Warning("The element " + Object().Name() + " is not on an avatar");
        return;
    }
    rootBone = bodySettings->armature;

    GameObject& slot = bodySettings->Slot(elementType);
    if (removesOriginalItem && slot)
        slot.Destroy();
    // The slot is a reference into the body, so this registers the element there. Unless
    // removesOriginalItem is set, the object that held the slot before is not destroyed here.
    slot = Object();
    if (elementType == BEARD)
        UpdateBlenshapes(beardBlendshapes, 0);

    for (const Ref<SkinnedMesh>& mesh : meshRenderers)
        mesh->Bind(rootBone);

    CoverBody();
    Object().SetTag("AvatarElement");
    if (isMaker) {
        const std::vector<GameObject> children = Object().Children();
        for (std::size_t i = 1; i < children.size(); ++i)
            children[i].SetActive(false);
    }
}

void AvatarElement::CoverBody()
{
    if (!bodySettings)
        return;
    AvatarBodySettings& b = *bodySettings;
    // The head can only be hidden here, whatever the type. Showing it again is up to the caller,
    // as the maker's Refit does.
    if (disableHead)
        b.SetPartActive(Part::Head, false);
    switch (elementType) {
    case TOP: {
        const std::pair<Part, bool> covered[] = {{Part::LowNeck, disableLowNeck},   {Part::UpperArm, disableUpperArm},
                                                 {Part::Torso, disableTorso},       {Part::Hands, disableHands},
                                                 {Part::Shoulder, disableShoulder}, {Part::LowArm, disableLowArm}};
        for (const auto& [part, hidden] : covered)
            b.SetPartActive(part, !hidden);
        break;
    }
    case BOTTOM: {
        // Stockings may already have hidden the legs, so a bottom can hide them but never brings
        // them back. Stockings must therefore be applied before bottoms, because their case sets
        // the legs both ways.
        const bool legsShown = b.PartActive(Part::Legs);
        b.SetPartActive(Part::Hips, !disableHips);
        b.SetPartActive(Part::Legs, disableLegs ? false : legsShown);
        break;
    }
    case STOCKINGS:
        b.SetPartActive(Part::Legs, !disableLegs);
        b.SetPartActive(Part::Ankle, !disableAnkle);
        break;
    case SHOES:
        b.SetPartActive(Part::Feet, !disableFeet);
        // Shoes likewise only hide the ankle, so that an ankle hidden by stockings stays hidden.
        if (disableAnkle)
            b.SetPartActive(Part::Ankle, false);
        break;
    default: break;
    }
}
