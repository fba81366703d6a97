/*
 * Builds an avatar from a JSON description along one of two paths. The assembled path reads the
 * description, picks the base body by gender, applies five head values and then eight wearables,
 * and sets up the levels of detail a moment later. The premade path instantiates a template by its
 * index and leaves the dressing to the template. Both leave their result in `avatar` and
 * `avatarBodySettings`, and after an assembled build a null `avatarBodySettings` is the sign of
 * failure that the callers test. Dress is static and needs no builder, so a template can use it on
 * its own body.
 */
#include "client/avatar/builder/LoadAvatar.h"

#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/elements/AvatarElement.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/scene/Scenes.h"

using GENDER = AvatarCustomizationUIManager::GENDER;
using Part = AvatarArt::Part;

namespace {

/// The layer that the headset start scene's preview camera sees.
constexpr int kHeadsetPreviewLayer = 8;
constexpr float kLodDelaySeconds = 0.2f;

// Accepts spaces around the number but nothing else beside it: " 1203 " gives 1203, while "12.5"
// and an empty text give no value.
std::optional<int> WholeNumber(const QString& text)
{
    bool whole = false;
    const int value = text.trimmed().toInt(&whole);
    return whole ? std::optional<int>(value) : std::nullopt;
}

void ColourMaterial(const Ref<SkinnedMesh>& mesh, int slot, const QColor& colour)
{
    if (mesh)
        Mesh(mesh->Object()).SetColor("_MainColor", colour, slot);
}

// The number itself decides which part changes, not the field it came from. Taking the part's base
// away leaves the shape index: with an eye base of 1200, the value 1207 gives index 7. Shape and
// colour go together, so a value without a number changes neither, and an empty one does so
// without a log line.
void ApplyHeadValue(AvatarBodySettings& body, const QString& value, const QString& colourText)
{
    const QColor colour = AvatarSettings::HexToColor(colourText);
    const std::optional<int> number = WholeNumber(value);
    if (!number) {
        if (!value.isEmpty())
            Log::Warning("The head value \"" + value + "\" is not a number; it is left as it is");
        return;
    }
    const AvatarElementHead::ELEMENTTYPE_HEAD part = AvatarElementHead::SetElementType(*number);
    const int index = *number - part;
    const GENDER gender = body.Gender();
    switch (part) {
    case AvatarElementHead::FACE:
        body.ChangeHeadShape(index, gender);
        // The skin slot is painted on each body part at all three levels, not just on the head, so
        // that neck and limbs match the face.
        for (int level = 0; level < 3; ++level) {
            for (int p = 0; p < AvatarArt::kPartCount; ++p)
                ColourMaterial(body.PartMesh(Part(p), level), AvatarArt::HeadSkin, colour);
        }
        break;
    case AvatarElementHead::BROW:
        body.ChangeBrowShape(index, gender);
        for (int level = 0; level < 3; ++level)
            ColourMaterial(body.PartMesh(Part::Head, level), AvatarArt::HeadBrows, colour);
        break;
    case AvatarElementHead::EYE:
        body.ChangeEyeShape(index, gender);
        // The iris colour goes to levels 0 and 1, one fewer than brows and lips.
        for (int level = 0; level < 2; ++level)
            ColourMaterial(body.PartMesh(Part::Head, level), AvatarArt::HeadIris, colour);
        break;
    // The colour is not used here: Dress passes the skin colour, which the face value has already
    // laid on the whole body.
    case AvatarElementHead::NOSE: body.ChangeNoseShape(index, gender); break;
    case AvatarElementHead::MOUTH:
        body.ChangeMouthShape(index, gender);
        for (int level = 0; level < 3; ++level)
            ColourMaterial(body.PartMesh(Part::Head, level), AvatarArt::HeadLips, colour);
        break;
    }
}

void PlaceWearable(AvatarBodySettings& body, const QString& value, const QString& colourText, bool isMaker)
{
    if (value.isEmpty())
        return;
    const auto [first, second] = AvatarSettings::WearableColors(colourText);
    const std::optional<int> id = WholeNumber(value);
    if (!id) {
        Log::Warning("The element id \"" + value + "\" is not a number; it is skipped");
        return;
    }
    const AvatarElement::ELEMENTTYPE type = AvatarElement::SetElementType(*id);
    // ListOf answers with the hair list for a type it does not know, so the checks on index and
    // size below still matter for an odd id.
    const std::vector<WearableTemplate>& list = body.customizationElements().ListOf(type);
    int index = *id - type;
    // The negative test must come before the cast to std::size_t, which would turn -1 into a huge
    // index. The empty test makes entry 0 a valid fallback further down.
    if (index < 0 || list.empty()) {
        Log::Warning("The element id " + value + " names nothing in this body's catalogue; it is skipped");
        return;
    }
    if (std::size_t(index) >= list.size()) {
        Log::Error("The ID for the element is larger than the total number of indexed elements for this group. "
                   "Please revise the IDs of all elements, set the unused element IDs to 0 and remove unused elements "
                   "from the group's item pool in the Scriptable Object.");
        // An index past the end wears the first entry instead of nothing: with a base of 200 and
        // five tops, id 207 gives index 7 and ends up as entry 0.
        index = 0;
    }
    const Ref<AvatarElement> element = AvatarElement::Create(list[std::size_t(index)], body.Object());
    element->AssignBodyVariables(isMaker);
    for (const Ref<SkinnedMesh>& mesh : element->meshRenderers) {
        ColourMaterial(mesh, 0, first);
        // The second colour is applied just where the mesh has a second material; a description
        // may carry one for a wearable whose meshes have a single slot.
        if (second && Mesh(mesh->Object()).MaterialCount() >= 2)
            ColourMaterial(mesh, 1, *second);
    }
}

} // namespace

AvatarCreatedEvent& LoadAvatar::onAvatarCreated()
{
    static AvatarCreatedEvent event;
    return event;
}

void LoadAvatar::Dress(AvatarBodySettings& body, const AvatarSettings& s, bool isMaker)
{
    // The face comes first because it paints the skin of the whole body; the other values touch
    // the head alone.
    ApplyHeadValue(body, s.headShape, s.skinColor);
    ApplyHeadValue(body, s.browShape, s.browColor);
    ApplyHeadValue(body, s.eyeShape, s.irisColor);
    ApplyHeadValue(body, s.noseShape, s.skinColor);
    ApplyHeadValue(body, s.mouthShape, s.mouthColor);
    // Socks go on before the bottom, so that trousers that hide the legs leave them hidden.
    const std::pair<const QString*, const QString*> wearables[] = {
        {&s.hair, &s.hairColor},          {&s.beard, &s.beardColor},     {&s.top, &s.topColor},
        {&s.stocking, &s.stockingColor},  {&s.bottom, &s.bottomColor},   {&s.shoe, &s.shoeColor},
        {&s.accesory, &s.accessoryColor}, {&s.glasses, &s.glassesColor},
    };
    for (const auto& [value, colour] : wearables)
        PlaceWearable(body, *value, *colour, isMaker);
}

// Works from `avatarSettings` as it stands now, so change the record first and then call this.
// Wearables and the billboard are not redone, and without a current body nothing happens.
void LoadAvatar::SetHeadSettings()
{
    if (!avatarBodySettings)
        return;
    const AvatarSettings& s = avatarSettings;
    ApplyHeadValue(*avatarBodySettings, s.headShape, s.skinColor);
    ApplyHeadValue(*avatarBodySettings, s.browShape, s.browColor);
    ApplyHeadValue(*avatarBodySettings, s.eyeShape, s.irisColor);
    ApplyHeadValue(*avatarBodySettings, s.noseShape, s.skinColor);
    ApplyHeadValue(*avatarBodySettings, s.mouthShape, s.mouthColor);
}

void LoadAvatar::Build(bool isMaker)
{
    // The record must be read before anything else, since the choice of base body depends on its
    // gender.
    avatarSettings.Read(settingsJson);
    gender = avatarSettings.Female() ? AvatarCustomizationUIManager::FEMALE : AvatarCustomizationUIManager::MALE;
    const QString prefab =
        gender == AvatarCustomizationUIManager::FEMALE ? avatarPrefabObj.female_Prefab : avatarPrefabObj.male_Prefab;
    // Replaces the handle without destroying the previous avatar, which belongs to the caller.
    avatar = Instantiate(prefab, Placement{GameObject(), Pose{}, {}});
    avatarBodySettings = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    if (!avatarBodySettings) {
        Log::Warning("The avatar body " + prefab + " could not be made");
        return;
    }
    Dress(*avatarBodySettings, avatarSettings, isMaker);
    // Comes after Dress, as it does in PremadeLook, so that the billboard is painted from the
    // finished look.
    avatarBodySettings->PaintBillboard();
}

void LoadAvatar::CreateAvatar(const Json& json)
{
    settingsJson = json;
    Build(false);
    if (!avatarBodySettings)
        return;
    // Has to follow Build: the layer is set recursively, and wearables added later would keep
    // their own.
    PlaceInHeadsetScene();
    StartRoutine(SetLOD());
}

void LoadAvatar::CreateAvatarInMaker(const QString& json)
{
    settingsJson = ParseJson(json);
    Build(true);
    if (!avatarBodySettings)
        return;
    // Listeners run before SetLOD is started, so they find the body dressed but without the level
    // setup of this build. A failed build returns above and raises nothing.
    emit onAvatarCreated().raised();
    StartRoutine(SetLOD());
}

void LoadAvatar::CreatePremadeAvatar(const Json& json)
{
    settingsJson = json;
    avatarSettings.Read(settingsJson);
    Log::Info("Avatar is Unique");
    const std::optional<int> index = WholeNumber(avatarSettings.uniqueid);
    // Both results are cleared before the checks, so that an unknown id leaves null and not the
    // avatar of an earlier build.
    avatar = GameObject();
    avatarBodySettings = {};
    // The id is a position in the shared list: with its two templates, "0" and "1" are valid and
    // "2" ends here.
    if (!index || *index < 0 || std::size_t(*index) >= uniqueAvatarList->uniqueAvatars.size()) {
        Log::Warning("There is no premade avatar " + avatarSettings.uniqueid);
        return;
    }
    avatar = Instantiate(uniqueAvatarList->uniqueAvatars[std::size_t(*index)], Placement{GameObject(), Pose{}, {}});
    avatarBodySettings = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    PlaceInHeadsetScene();
    Log::Info("Unique ID: " + avatarSettings.uniqueid);
}

void LoadAvatar::Create(const Json& json)
{
    // Any non-empty text takes the premade path, even one that names no template; there is no
    // falling back to an assembled avatar.
    if (!TextOf(json, "uniqueid").isEmpty())
        CreatePremadeAvatar(json);
    else
        CreateAvatar(json);
}

void LoadAvatar::PlaceInHeadsetScene()
{
    if (Scenes::ActiveName() != "LauncherVR" || !avatar)
        return;
    // Without a preview point the avatar keeps its place at the origin, but it still gets the
    // preview layer.
    if (avatarPostion)
        avatar.SetWorldPose(avatarPostion.WorldPose());
    avatar.SetLayerRecursively(kHeadsetPreviewLayer);
}

Routine LoadAvatar::SetLOD()
{
    // The body is held in a local because another build may replace the member during the wait.
    // Each routine thus finishes the body it was started for, and skips it if it is gone by then.
    const Ref<AvatarBodySettings> body = avatarBodySettings;
    co_await Seconds(kLodDelaySeconds);
    if (body)
        body->UpdateLODGroup();
}
