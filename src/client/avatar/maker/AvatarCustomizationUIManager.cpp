/*
 * Runs the avatar maker's screen: it builds sections of choices from the gender's catalogue,
 * applies the picks to the avatar shown and keeps avatarSettings in step, so that Save can pass
 * them on as JSON. ElementHeadButtonPressed and ElementButtonPressed handle shapes and wearables,
 * and the ChangeColors overloads handle colours. selectedElement holds the worn items by slot, so
 * an item must be recorded there before it can be coloured or refitted. ChangeGender wipes the
 * avatar, the settings and the slots, so a loaded look has to be written after it.
 */
#include "client/avatar/maker/AvatarCustomizationUIManager.h"

#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/builder/LoadAvatar.h"
#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "client/avatar/maker/AvatarCameraManipulation.h"
#include "client/avatar/maker/AvatarMakerButtons.h"
#include "client/avatar/maker/CaptureLODImage.h"
#include "client/backend/APIManager.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/scene/Scenes.h"

using Head = AvatarElementHead;
using Part = AvatarArt::Part;

namespace {

// The position in this table is the slot number used for selectedElement and currentElementImage.
// The list of worn items in ExistingAvatarSetup repeats the same order, so the two must change
// together.
constexpr AvatarElement::ELEMENTTYPE kSlotTypes[] = {
    AvatarElement::HAIR,      AvatarElement::BEARD,      AvatarElement::TOP,        AvatarElement::BOTTOM,
    AvatarElement::STOCKINGS, AvatarElement::SHOES,      AvatarElement::ACCESORIES, AvatarElement::GLASSES,
    AvatarElement::LEFT_HAND, AvatarElement::RIGHT_HAND,
};

// Sets the main colour of one material slot. A null mesh is skipped, so callers can loop over
// parts and levels without checking whether each one has a mesh.
void Colour(const Ref<SkinnedMesh>& mesh, int slot, const QColor& colour)
{
    if (mesh)
        Mesh(mesh->Object()).SetColor("_MainColor", colour, slot);
}

// Swatches are painted without transparency so that a colour with a low alpha can still be seen.
// Wearable swatches keep the original alpha in mainColor, and that is the colour applied to the
// mesh.
QColor Opaque(QColor colour)
{
    colour.setAlpha(255);
    return colour;
}

struct SectionTitle {
    const char* english;
    const char* turkish;
};

} // namespace

// Follows currentGender, so the gender must be set before the call. Any value but FEMALE reads the
// male field, and a field that is not set falls back on the shared catalogue for that gender.
const AvatarCustomizationElements& AvatarCustomizationUIManager::Catalogue() const
{
    const auto* catalogue = currentGender == FEMALE ? femaleCustomizationElements : maleCustomizationElements;
    if (!catalogue)
        catalogue = &AvatarCustomizationElementsScriptableObject::Of(currentGender);
    return catalogue->elements;
}

// A type that is not in the table yields 0, which is the hair slot.
int AvatarCustomizationUIManager::SlotOf(AvatarElement::ELEMENTTYPE type)
{
    for (int slot = 0; slot < 10; ++slot) {
        if (kSlotTypes[slot] == type)
            return slot;
    }
    return 0;
}

void AvatarCustomizationUIManager::OnEnable()
{
    // The event belongs to LoadAvatar as a class and not to one loader, so the connection is kept
    // in order to drop it when the maker is disabled.
    created = connect(&LoadAvatar::onAvatarCreated(), &AvatarCreatedEvent::raised, this,
                      &AvatarCustomizationUIManager::ExistingAvatarSetup);
}

void AvatarCustomizationUIManager::OnDisable()
{
    disconnect(created);
}

void AvatarCustomizationUIManager::OnStart()
{
    if (!maleCustomizationElements)
        maleCustomizationElements = &AvatarCustomizationElementsScriptableObject::Male();
    if (!femaleCustomizationElements)
        femaleCustomizationElements = &AvatarCustomizationElementsScriptableObject::Female();
    apiManager = FindComponent<APIManager>();
    captureLODImage->apiManager = apiManager;
    if (apiManager) {
        // Save turns the button off, so a failed save has to turn it on again here, or the player
        // could not retry.
        connect(apiManager.get(), &APIManager::avatarSaveFailed, this, [this] {
            if (saveButton)
                saveButton.SetInteractable(true);
            if (saveFailedNotice)
                saveFailedNotice.SetActive(true);
        });
    }
    toggleMale.OnChange(this, [this](bool on) {
        if (on)
            PickMale();
    });
    toggleFemale.OnChange(this, [this](bool on) {
        if (on)
            PickFemale();
    });

    if (PlayerInfoClass::isDynamicRoomSystemActivated && PlayerInfoClass::isGuestMode) {
        // The flag has to be true before the toggle is switched, because PickFemale does nothing
        // while it is false. The pick then draws a random female avatar.
        isToggleSet = true;
        toggleFemale.SetOn(true);
    } else {
        settingsJson = PlayerInfoClass::avatarSettingsJsonObject;
        // A stored description counts only when it is an object with a gender. Otherwise the
        // player starts like a guest, with a random female avatar.
        if (settingsJson.is_object() && settingsJson.contains("gender")) {
            LoadJson();
            loadAvatarScript->CreateAvatarInMaker(Serialise(settingsJson));
        } else {
            isToggleSet = true;
            toggleFemale.SetOn(true);
        }
    }
    if (PlayerInfoClass::isBot)
        Save();
}

void AvatarCustomizationUIManager::LoadJson()
{
    // Starting from fresh settings keeps values of an earlier description from surviving where the
    // new one lacks a key.
    avatarSettings = AvatarSettings();
    avatarSettings.Read(settingsJson);
    // The maker reads a missing key as the empty text, not as unset.
    for (const auto& [key, field] : AvatarSettings::TextFields()) {
        if ((avatarSettings.*field).isNull())
            avatarSettings.*field = QString("");
    }
}

void AvatarCustomizationUIManager::PickMale()
{
    if (!isToggleSet)
        return;
    // ChangeGender alone builds no body when the gender stays the same. Randomize forces a
    // rebuild, so picking the current gender again still gives a new look.
    ChangeGender(MALE);
    Randomize();
}

void AvatarCustomizationUIManager::PickFemale()
{
    if (!isToggleSet)
        return;
    ChangeGender(FEMALE);
    Randomize();
}

// Takes over the avatar that the loader has built. ChangeGender comes first to bring up the
// sections of the right gender, and as it also clears the avatar, the slots and the settings,
// these are filled from the loader afterwards.
void AvatarCustomizationUIManager::ExistingAvatarSetup()
{
    const GameObject built = loadAvatarScript->avatar;
    // The toggle is set by hand here: its own pick would draw a random avatar only to throw it away.
    isToggleSet = false;
    // The gender is compared as text, in the form ChangeGender stores it. Anything but "2" is
    // taken as male.
    if (loadAvatarScript->avatarSettings.gender == "2") {
        ChangeGender(FEMALE);
        toggleFemale.SetOn(true);
    } else {
        ChangeGender(MALE);
        toggleMale.SetOn(true);
    }
    isToggleSet = true;
    ShowAvatar(built);
    if (const Ref<AvatarBodySettings> body = built ? built.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>()) {
        // Listed in the order of kSlotTypes. Without this copy, a later pick would not find the
        // item the loader put on, and would leave it on the avatar beside the new one.
        const GameObject worn[] = {body->hairSlot,      body->beardSlot,    body->topSlot,      body->bottomSlot,
                                   body->stockingsSlot, body->shoeSlot,     body->accesorySlot, body->glassesSlot,
                                   body->leftHandSlot,  body->rightHandSlot};
        for (int i = 0; i < 10; ++i)
            selectedElement[std::size_t(i)] = worn[i];
        body->billboard.SetActive(false);
    }
    avatarSettings = loadAvatarScript->avatarSettings;
    for (const auto& [key, field] : AvatarSettings::TextFields()) {
        if ((avatarSettings.*field).isNull())
            avatarSettings.*field = QString("");
    }
    const QColor hair = AvatarSettings::WearableColors(avatarSettings.hairColor).first;
    // An empty text means no stored hair colour, so the current pair is kept. A stored single
    // colour serves as both first and second.
    if (!avatarSettings.hairColor.isEmpty()) {
        primaryHairColor = hair;
        secondaryHairColor = AvatarSettings::WearableColors(avatarSettings.hairColor).second.value_or(hair);
    }
    // Comes last because it compares the choices with the loaded settings, and moves the
    // highlights from the picks SetupUI made to what the avatar wears.
    MarkChoices();
}

// Swaps the avatar on show. The old one is destroyed unless it is the same object, and the parent
// for new elements and the camera's drag target move along with it, so that neither keeps pointing
// at a destroyed avatar.
void AvatarCustomizationUIManager::ShowAvatar(GameObject shown)
{
    if (avatar && avatar != shown)
        avatar.Destroy();
    avatar = shown;
    elementParent1 = shown;
    camManipulator->avatar = shown;
}

void AvatarCustomizationUIManager::ClearLists()
{
    ClearSwatches();
}

// Clears the current look and, when the gender differs from the current one, builds a new body and
// new sections, then dresses it at random through SetupUI. With the same gender the old avatar is
// still destroyed but no body replaces it, so the caller must supply one: ExistingAvatarSetup does
// so with ShowAvatar, and Randomize resets currentGender first.
void AvatarCustomizationUIManager::ChangeGender(GENDER gender)
{
    if (avatar)
        avatar.Destroy();
    avatar = GameObject();
    ClearLists();
    // The settings are cleared before SetupUI runs, because its random picks write their ids and
    // colours into them.
    avatarSettings.ClearSettings();
    if ((gender == FEMALE || gender == MALE) && gender != currentGender) {
        for (const Ref<AvatarListItemClass>& section : listItemsList) {
            if (!section)
                continue;
            Log::Info("Destroyed: " + section->Object().Name());
            // Untagged at once, so that nothing finds a section that goes at the end of the frame.
            section->Object().SetTag("Untagged");
            section->Object().Destroy();
        }
        listItemsList.clear();
        const LoadAvatar& builder = *loadAvatarScript;
        const QString body =
            gender == FEMALE ? builder.avatarPrefabObj.female_Prefab : builder.avatarPrefabObj.male_Prefab;
        avatar = Instantiate(body, Placement{GameObject(), Pose{}, {}});
        // Must be set before Catalogue is called on the next line, which chooses the list by this
        // field.
        currentGender = gender;
        CreateListItems(Catalogue());
    }
    isToggleSet = true;
    // The worn items hung under the avatar destroyed above, so their slots are emptied before
    // SetupUI places new ones. The parent for new elements must also be set by then.
    selectedElement = {};
    elementParent1 = avatar;
    camManipulator->avatar = avatar;
    SetupUI();
    // Written as the enum's number in text, the form ExistingAvatarSetup compares with.
    avatarSettings.gender = QString::number(int(gender));
    if (const Ref<AvatarBodySettings> body = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>())
        body->billboard.SetActive(false);
}

// Builds one section for each kind of choice the catalogue offers. The order of the calls below is
// the order in listItemsList, and so also the order in which SetupUI makes its picks.
void AvatarCustomizationUIManager::CreateListItems(const AvatarCustomizationElements& e)
{
    // Language 1 gives English titles and 0 Turkish ones. With any other value no section is made,
    // and SetupUI then has nothing to pick from.
    const int language = int(LanguageSelectorObject::Shared().AppLanguageType());
    if (language != 0 && language != 1)
        return;
    const auto title = [language](SectionTitle t) { return QString::fromUtf8(language == 1 ? t.english : t.turkish); };
    const auto make = [&](SectionTitle t) -> Ref<AvatarListItemClass> {
        const GameObject object = Instantiate(listItem_Prefab, contentParent);
        const Ref<AvatarListItemClass> section =
            object ? object.Get<AvatarListItemClass>() : Ref<AvatarListItemClass>();
        // A prefab without the section component yields null, and the two helpers below then add
        // no buttons for that kind.
        if (!section)
            return {};
        object.SetName(title(t));
        listItemsList.push_back(section);
        section->SetListTitle(title(t));
        // Both buttons need the manager, since SectionButtonPressed handles opening as well as
        // closing.
        section->openButton->avatarManager = this;
        section->closeButton->avatarManager = this;
        return section;
    };
    const auto head = [&](SectionTitle t, Head::ELEMENTTYPE_HEAD part, const std::vector<int>& shapes,
                          const std::vector<LazyPicture>& icons) {
        // A kind with no entries gets no section at all, rather than an empty one.
        if (shapes.empty())
            return;
        if (const Ref<AvatarListItemClass> section = make(t))
            ListItemSettings(*section, part, shapes, icons);
    };
    const auto wearable = [&](SectionTitle t, AvatarElement::ELEMENTTYPE type,
                              const std::vector<WearableTemplate>& list) {
        if (list.empty())
            return;
        if (const Ref<AvatarListItemClass> section = make(t))
            ListItemSettings(*section, type, list);
    };
    head({"HEAD SHAPES & SKIN COLOR", "KAFA ŞEKLİ & TEN RENGİ"}, Head::FACE, e.headShape, e.headIcons);
    head({"BROW SHAPES & COLOR", "KAŞ ŞEKLİ & RENGİ"}, Head::BROW, e.browShape, e.browIcons);
    head({"EYE SHAPES & COLOR", "GÖZ ŞEKLİ & RENGİ"}, Head::EYE, e.eyeShape, e.eyeIcons);
    head({"NOSE SHAPES", "BURUN ŞEKLİ"}, Head::NOSE, e.noseShape, e.noseIcons);
    head({"MOUTH SHAPES & LIP COLOR", "AĞIZ ŞEKLİ & DUDAK RENGİ"}, Head::MOUTH, e.mouthShape, e.mouthIcons);
    wearable({"HAIR MODELS & COLOR", "SAÇ MODELİ & RENGİ"}, AvatarElement::HAIR, e.hairs);
    wearable({"BEARD TYPES & COLOR", "SAKAL MODELİ & RENGİ"}, AvatarElement::BEARD, e.beards);
    wearable({"TOPS & COLOR", "ÜST KIYAFET & RENGİ"}, AvatarElement::TOP, e.tops);
    wearable({"BOTTOMS & COLOR", "ALT KIYAFET & RENGİ"}, AvatarElement::BOTTOM, e.bottoms);
    wearable({"SOCKS & COLOR", "ÇORAPLAR & RENGİ"}, AvatarElement::STOCKINGS, e.stockings);
    wearable({"SHOES & COLOR", "AYAKKABILAR & RENGİ"}, AvatarElement::SHOES, e.shoes);
    wearable({"ACCESORIES & COLOR", "AKSESUARLAR & RENGİ"}, AvatarElement::ACCESORIES, e.accesories);
    wearable({"GLASSES & COLOR", "GÖZLÜKLER & RENGİ"}, AvatarElement::GLASSES, e.glasses);
}

void AvatarCustomizationUIManager::ListItemSettings(AvatarListItemClass& section, Head::ELEMENTTYPE_HEAD part,
                                                    const std::vector<int>& shapes,
                                                    const std::vector<LazyPicture>& icons)
{
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const GameObject object = Instantiate(content_Head_Prefab, section.contentSection);
        const Ref<AvatarElementHeadUIClass> button =
            object ? object.Get<AvatarElementHeadUIClass>() : Ref<AvatarElementHeadUIClass>();
        if (!button)
            continue;
        // The id is the part's base plus the shape: EYE at 1200 with shape 7 gives 1207.
        // ElementHeadButtonPressed stores the same sum, which lets MarkChoices find the button
        // from the saved settings.
        object.SetName(QString("Head_%1").arg(int(part) + shapes[i]));
        button->type = part;
        button->activeBlendshape = shapes[i];
        button->ID = QString::number(int(part) + shapes[i]);
        button->avatarManager = this;
        button->section = &section;
        // The icon list may be shorter than the list of shapes; the buttons beyond its end get no
        // icon from it.
        if (i < icons.size())
            button->iconSprite = icons[i].Get();
        button->AssignSprite();
        button->iconImage.SetColor(deselectedColor);
    }
}

void AvatarCustomizationUIManager::ListItemSettings(AvatarListItemClass& section, AvatarElement::ELEMENTTYPE type,
                                                    const std::vector<WearableTemplate>& list)
{
    for (const WearableTemplate& entry : list) {
        const GameObject object = Instantiate(content_Prefab, section.contentSection);
        const Ref<AvatarElementUIClass> button =
            object ? object.Get<AvatarElementUIClass>() : Ref<AvatarElementUIClass>();
        if (!button)
            continue;
        object.SetName(QString("Element_%1").arg(entry.id));
        button->type = type;
        // The button keeps a pointer into the catalogue's list, so the list must neither go away
        // nor be reallocated while the button exists.
        button->prefab = &entry;
        button->ID = QString::number(entry.id);
        button->avatarManager = this;
        button->section = &section;
        button->iconSprite = entry.sprite_Icon.Get();
        if (!button->iconSprite.isNull())
            button->AssignSprite();
        button->iconImage.SetColor(deselectedColor);
    }
}

// Clicks one random choice in every section that has any, which dresses the avatar and fills the
// settings, and then closes the sections. Closing comes second, so the screen starts folded
// whatever the clicks have done.
void AvatarCustomizationUIManager::SetupUI()
{
    for (const Ref<AvatarListItemClass>& section : listItemsList) {
        if (!section)
            continue;
        // Wearable and head buttons are unrelated component types, so they are gathered through
        // their common base and cast back after the pick.
        std::vector<Component*> choices;
        for (const GameObject& child : section->contentSection.Children()) {
            if (const Ref<AvatarElementUIClass> element = child.Get<AvatarElementUIClass>())
                choices.push_back(element.get());
            else if (const Ref<AvatarElementHeadUIClass> head = child.Get<AvatarElementHeadUIClass>())
                choices.push_back(head.get());
        }
        if (choices.empty())
            continue;
        Component* chosen = Random::Pick(choices);
        if (auto* element = qobject_cast<AvatarElementUIClass*>(chosen))
            element->TaskOnClick();
        else if (auto* head = qobject_cast<AvatarElementHeadUIClass*>(chosen))
            head->TaskOnClick();
    }
    for (const Ref<AvatarListItemClass>& section : listItemsList) {
        if (!section)
            continue;
        section->closeButton->sectionButton.SetActive(false);
        section->openButton->sectionButton.SetActive(true);
        section->contentSection.SetActive(false);
        section->colorSection.SetActive(false);
    }
    // Placing a wearable adds swatches to its section, so those of the last pick are still there
    // and are removed here.
    ClearSwatches();
}

// Moves the highlight from the remembered picture to the pressed one. The record is passed by
// reference, so this also updates it. Pressing the same picture twice clears and sets its colour
// again, which leaves it highlighted.
void AvatarCustomizationUIManager::Highlight(Picture& current, Picture pressed)
{
    if (current)
        current.SetColor(deselectedColor);
    current = pressed;
    if (current)
        current.SetColor(selectedColor);
}

// Applies a head shape to the body and stores its id. The button is highlighted even when there is
// no avatar, but then neither the shape nor the setting changes.
void AvatarCustomizationUIManager::ElementHeadButtonPressed(AvatarElementHeadUIClass& button)
{
    Highlight(currentElementHImage[std::size_t(PartOf(button.type))], button.iconImage);
    const Ref<AvatarBodySettings> body = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    if (!body)
        return;
    const int i = button.activeBlendshape;
    switch (button.type) {
    case Head::FACE: body->ChangeHeadShape(i, currentGender); break;
    case Head::BROW: body->ChangeBrowShape(i, currentGender); break;
    case Head::EYE: body->ChangeEyeShape(i, currentGender); break;
    case Head::NOSE: body->ChangeNoseShape(i, currentGender); break;
    case Head::MOUTH: body->ChangeMouthShape(i, currentGender); break;
    }
    // Indexed by PartOf, so the order must stay face, brow, eye, nose, mouth. The array in
    // MarkChoices is the same and must change with it.
    QString* const fields[] = {&avatarSettings.headShape, &avatarSettings.browShape, &avatarSettings.eyeShape,
                               &avatarSettings.noseShape, &avatarSettings.mouthShape};
    AvatarSettings::SaveSettings(*fields[PartOf(button.type)], QString::number(i + int(button.type)));
    // The beard has its own mesh with matching shapes. Without this copy after each change it
    // would keep the old face's form and no longer fit the head.
    CopyFaceToBeard();
}

void AvatarCustomizationUIManager::CopyFaceToBeard()
{
    if (const Ref<AvatarElement> beard = SlotElement(AvatarElement::BEARD))
        beard->UpdateBlenshapes(beard->beardBlendshapes, 0);
}

// Gives null when nothing is worn in the slot, which callers use as the sign that there is nothing
// to colour or fit.
Ref<AvatarElement> AvatarCustomizationUIManager::SlotElement(AvatarElement::ELEMENTTYPE type) const
{
    const GameObject& element = selectedElement[std::size_t(SlotOf(type))];
    return element ? element.Get<AvatarElement>() : Ref<AvatarElement>();
}

// Returns a reference into avatarSettings, so callers can read the field or write through it. Hair
// is served by the default case, and so is any type without a case of its own.
QString& AvatarCustomizationUIManager::WearableField(AvatarElement::ELEMENTTYPE type)
{
    AvatarSettings& s = avatarSettings;
    switch (type) {
    case AvatarElement::BEARD: return s.beard;
    case AvatarElement::TOP: return s.top;
    case AvatarElement::BOTTOM: return s.bottom;
    case AvatarElement::STOCKINGS: return s.stocking;
    case AvatarElement::SHOES: return s.shoe;
    case AvatarElement::ACCESORIES: return s.accesory;
    case AvatarElement::GLASSES: return s.glasses;
    default: return s.hair;
    }
}

// Must list the same types as WearableField, or an item's id and its colour would end up in fields
// that do not belong together.
QString& AvatarCustomizationUIManager::WearableColourField(AvatarElement::ELEMENTTYPE type)
{
    AvatarSettings& s = avatarSettings;
    switch (type) {
    case AvatarElement::BEARD: return s.beardColor;
    case AvatarElement::TOP: return s.topColor;
    case AvatarElement::BOTTOM: return s.bottomColor;
    case AvatarElement::STOCKINGS: return s.stockingColor;
    case AvatarElement::SHOES: return s.shoeColor;
    case AvatarElement::ACCESORIES: return s.accessoryColor;
    case AvatarElement::GLASSES: return s.glassesColor;
    default: return s.hairColor;
    }
}

// Wears the pressed item, stores its id and gives it a random colour. An entry without meshes
// stands for going without, and empties both the id and the colour field.
void AvatarCustomizationUIManager::ElementButtonPressed(AvatarElementUIClass& button)
{
    if (!button.prefab || !avatar)
        return;
    const WearableTemplate& entry = *button.prefab;
    // Goes first because RandomizeColor looks the item up in selectedElement, where this call
    // records it.
    InstantiateElement(entry, button);
    const AvatarElement::ELEMENTTYPE type = button.type;
    // Going without the item leaves its field empty, as a description without it reads.
    AvatarSettings::SaveSettings(WearableField(type),
                                 entry.art->meshes.empty() ? QString("") : QString::number(entry.id));
    if (entry.art->meshes.empty())
        AvatarSettings::SaveSettings(WearableColourField(type), QString(""));
    // For hair this replaces the colour that SetInitialHairColor has just carried over, if the
    // model lists any colours. When the choice was to go without, the slot is empty and nothing
    // happens.
    RandomizeColor(type);
    if (type == AvatarElement::HAIR)
        avatarSettings.ArrayTest();
}

// Swaps the item in one slot. The old object is destroyed and taken out of both selectedElement
// and the body's slot before anything new is made, so that neither refers to it if the new entry
// has no meshes.
void AvatarCustomizationUIManager::InstantiateElement(const WearableTemplate& entry, AvatarElementUIClass& button)
{
    const int slot = SlotOf(button.type);
    GameObject& placed = selectedElement[std::size_t(slot)];
    if (placed)
        placed.Destroy();
    placed = GameObject();
    const Ref<AvatarBodySettings> body = avatar.Get<AvatarBodySettings>();
    if (body)
        body->Slot(button.type) = GameObject();
    Highlight(currentElementImage[std::size_t(slot)], button.iconImage);
    ClearSwatches();
    // Going without an item still needs a refit, since the removed item may have hidden body parts
    // that must show again.
    if (entry.art->meshes.empty()) {
        if (body)
            Refit(*body);
        return;
    }
    const Ref<AvatarElement> element = AvatarElement::Create(entry, elementParent1);
    element->AssignBodyVariables(true);
    // Must be recorded before Refit and AddElementSwatches, which both reach the element through
    // selectedElement.
    placed = element->Object();
    if (body)
        Refit(*body);
    if (button.section)
        AddElementSwatches(*button.section, *element, button.type == AvatarElement::HAIR);
}

void AvatarCustomizationUIManager::Refit(AvatarBodySettings& body)
{
    // Each placement only shows what its own type touches, so the order of picks would decide what shows: socks
    // picked over trousers would bare the legs through them, and shorts after trousers would leave the legs hidden.
    // Placing everything again in the builder's order shows what every other client will build.
    for (int p = 0; p < AvatarArt::kPartCount; ++p)
        body.SetPartActive(Part(p), true);
    // With trousers that hide the legs and socks that do not, the socks' step shows the legs and
    // the trousers' step then hides them, whichever was picked first. Shoes come after both
    // because they can hide the ankle that the socks set.
    for (const auto type :
         {AvatarElement::HAIR, AvatarElement::BEARD, AvatarElement::TOP, AvatarElement::STOCKINGS,
          AvatarElement::BOTTOM, AvatarElement::SHOES, AvatarElement::ACCESORIES, AvatarElement::GLASSES}) {
        if (const Ref<AvatarElement> element = SlotElement(type))
            element->CoverBody();
    }
}

// Adds one swatch per colour of the element just placed. Swatch i pairs colour i with secondary
// colour i, and where the second list is shorter the swatch stays a single colour.
void AvatarCustomizationUIManager::AddElementSwatches(AvatarListItemClass& section, const AvatarElement& element,
                                                      bool isHair)
{
    for (std::size_t i = 0; i < element.colorList.size(); ++i) {
        const Ref<AvatarColorSwatchClass> swatch = AddSwatch(section, Opaque(element.colorList[i]));
        if (!swatch)
            continue;
        swatch->mainColor = element.colorList[i];
        swatch->type = element.elementType;
        if (element.hasSecondaryColor && i < element.secondaryColorList.size()) {
            Log::Info("Element has secondary color");
            swatch->hasSecondaryColor = true;
            swatch->secondaryColor = element.secondaryColorList[i];
            // AddSwatch painted the swatch before its second colour was known, so it is painted
            // again now that both are set.
            swatch->Paint(Opaque(element.colorList[i]));
        }
        // Called once a swatch exists, so hair without colours of its own is not recoloured here.
        // Repeating it for later swatches applies the same colour again.
        if (isHair)
            SetInitialHairColor(element);
    }
}

void AvatarCustomizationUIManager::AddHeadSwatches(AvatarListItemClass& section, Head::ELEMENTTYPE_HEAD part)
{
    const AvatarCustomizationElements& e = Catalogue();
    const std::vector<QColor>* colours = nullptr;
    switch (part) {
    case Head::FACE: colours = &e.skinColor; break;
    case Head::BROW: colours = &e.browColor; break;
    case Head::EYE: colours = &e.irisColor; break;
    case Head::MOUTH: colours = &e.mouthColor; break;
    // Noses have shapes but no colours, so their section gets no swatches.
    case Head::NOSE: return;
    }
    for (const QColor& colour : *colours) {
        const Ref<AvatarColorSwatchClass> swatch = AddSwatch(section, Opaque(colour));
        if (!swatch)
            continue;
        swatch->mainColor = Opaque(colour);
        swatch->isHeadElement = true;
        swatch->type_Head = part;
    }
}

Ref<AvatarColorSwatchClass> AvatarCustomizationUIManager::AddSwatch(AvatarListItemClass& section, const QColor& shown)
{
    const GameObject object = Instantiate(color_Prefab, section.colorSection);
    const Ref<AvatarColorSwatchClass> swatch =
        object ? object.Get<AvatarColorSwatchClass>() : Ref<AvatarColorSwatchClass>();
    if (!swatch)
        return {};
    object.SetName("Swatch_" + AvatarSettings::ColorToHex(shown));
    swatch->avatarManager = this;
    swatch->Paint(shown);
    // Every swatch made is listed here, as ClearSwatches removes only what it finds in this list.
    colorList.push_back(swatch);
    return swatch;
}

void AvatarCustomizationUIManager::ClearSwatches()
{
    for (const Ref<AvatarColorSwatchClass>& swatch : colorList) {
        if (swatch)
            swatch->Object().Destroy();
    }
    colorList.clear();
}

// Carries the current hair colour over to a newly placed model. Opaque black counts as no colour
// chosen yet, and then the model's first colours are used, or black when it lists none.
void AvatarCustomizationUIManager::SetInitialHairColor(const AvatarElement& element)
{
    QColor first = primaryHairColor;
    QColor second = secondaryHairColor;
    if (primaryHairColor == QColor(0, 0, 0, 255)) {
        first = element.colorList.empty() ? QColor(Qt::black) : element.colorList.front();
        second = element.secondaryColorList.empty() ? first : element.secondaryColorList.front();
    }
    RestoreColors(element.hasSecondaryColor, first, second);
}

void AvatarCustomizationUIManager::RestoreColors(bool hasSecondaryColor, const QColor& primary, const QColor& secondary)
{
    // The brows go first, because changing them may also paint the hair in the single colour and
    // store just that. Setting the pair afterwards puts both hair colours and the stored text
    // right.
    ChangeColors(primary, Head::BROW);
    if (hasSecondaryColor) {
        ChangeColors(primary, secondary, AvatarElement::HAIR);
        secondaryHairColor = secondary;
    } else {
        ChangeColors(primary, AvatarElement::HAIR);
    }
    primaryHairColor = primary;
}

// Paints one part of the head and stores the colour. Nothing is stored without a body, so the
// settings do not get ahead of what is shown.
void AvatarCustomizationUIManager::ChangeColors(const QColor& colour, Head::ELEMENTTYPE_HEAD part)
{
    const Ref<AvatarBodySettings> body = avatar ? avatar.Get<AvatarBodySettings>() : Ref<AvatarBodySettings>();
    if (!body)
        return;
    switch (part) {
    // Skin runs over the whole body, so every part is painted at three levels. The same material
    // slot is used throughout, which means each part must keep its skin in the slot the head uses.
    case Head::FACE:
        for (int level = 0; level < 3; ++level) {
            for (int p = 0; p < AvatarArt::kPartCount; ++p)
                Colour(body->PartMesh(Part(p), level), AvatarArt::HeadSkin, colour);
        }
        AvatarSettings::SaveSettings(avatarSettings.skinColor, AvatarSettings::ColorToHex(colour));
        break;
    case Head::BROW:
        for (int level = 0; level < 2; ++level)
            Colour(body->PartMesh(Part::Head, level), AvatarArt::HeadBrows, colour);
        AvatarSettings::SaveSettings(avatarSettings.browColor, AvatarSettings::ColorToHex(colour));
        // Brows and hair share a colour and call each other. primaryHairColor is set before the
        // call, so the hair's own check finds the colours equal and does not call back; without
        // that the two would recurse without end.
        if (colour != primaryHairColor) {
            primaryHairColor = colour;
            ChangeColors(colour, AvatarElement::HAIR);
        }
        break;
    case Head::EYE:
        for (int level = 0; level < 2; ++level)
            Colour(body->PartMesh(Part::Head, level), AvatarArt::HeadIris, colour);
        AvatarSettings::SaveSettings(avatarSettings.irisColor, AvatarSettings::ColorToHex(colour));
        break;
    case Head::MOUTH:
        for (int level = 0; level < 3; ++level)
            Colour(body->PartMesh(Part::Head, level), AvatarArt::HeadLips, colour);
        AvatarSettings::SaveSettings(avatarSettings.mouthColor, AvatarSettings::ColorToHex(colour));
        break;
    case Head::NOSE: break;
    }
}

void AvatarCustomizationUIManager::ChangeColors(const QColor& colour, AvatarElement::ELEMENTTYPE type)
{
    const Ref<AvatarElement> element = SlotElement(type);
    // Comes before the check for a worn element, so the brows take the new colour even when the
    // avatar has no hair on.
    if (type == AvatarElement::HAIR && colour != primaryHairColor) {
        primaryHairColor = colour;
        ChangeColors(colour, Head::BROW);
    }
    if (!element)
        return;
    AvatarSettings::SaveSettings(WearableColourField(type), AvatarSettings::ColorToHex(colour));
    // Colours every level of detail the element has, including those hidden in the maker.
    for (const Ref<SkinnedMesh>& mesh : element->meshRenderers)
        Colour(mesh, 0, colour);
}

void AvatarCustomizationUIManager::ChangeColors(const QColor& first, const QColor& second,
                                                AvatarElement::ELEMENTTYPE type)
{
    const Ref<AvatarElement> element = SlotElement(type);
    if (element) {
        // Stored as first, slash, second in one field; WearableColors splits it again when
        // ExistingAvatarSetup reads the hair colour.
        AvatarSettings::SaveSettings(WearableColourField(type),
                                     AvatarSettings::ColorToHex(first) + "/" + AvatarSettings::ColorToHex(second));
        for (const Ref<SkinnedMesh>& mesh : element->meshRenderers) {
            Colour(mesh, 0, first);
            // A level of detail may have a single material, and then it shows just the first
            // colour.
            if (Mesh(mesh->Object()).MaterialCount() >= 2)
                Colour(mesh, 1, second);
        }
    }
    if (type == AvatarElement::HAIR && first != primaryHairColor) {
        // Set before the brows are changed, so that their case finds the colours equal and does
        // not repaint the hair in one colour.
        primaryHairColor = first;
        // The brows follow the hair's first colour; the pair stays stored as it is.
        const QString pair = avatarSettings.hairColor;
        ChangeColors(first, Head::BROW);
        avatarSettings.hairColor = pair;
    }
}

// Draws one of the worn item's own colours. An empty slot or an item without colours is left as it
// is.
void AvatarCustomizationUIManager::RandomizeColor(AvatarElement::ELEMENTTYPE type)
{
    const Ref<AvatarElement> element = SlotElement(type);
    if (!element || element->colorList.empty())
        return;
    // One index serves both lists, so the two colours stay matched: 2 takes the third primary with
    // the third secondary. With only two secondaries, index 2 falls back on the single colour.
    const int at = Random::Range(0, int(element->colorList.size()));
    const QColor first = element->colorList[std::size_t(at)];
    if (element->hasSecondaryColor && std::size_t(at) < element->secondaryColorList.size())
        ChangeColors(first, element->secondaryColorList[std::size_t(at)], type);
    else
        ChangeColors(first, type);
}

void AvatarCustomizationUIManager::RandomizeColor(const std::vector<QColor>& colours, Head::ELEMENTTYPE_HEAD part)
{
    if (!colours.empty())
        ChangeColors(Random::Pick(colours), part);
}

// The head flag is tested first because a head swatch sets type_Head and leaves type alone, so
// reading its type would colour a wearable instead.
void AvatarCustomizationUIManager::ColorSwatchPressed(const AvatarColorSwatchClass& swatch)
{
    if (swatch.isHeadElement)
        ChangeColors(swatch.mainColor, swatch.type_Head);
    else if (swatch.hasSecondaryColor)
        ChangeColors(swatch.mainColor, swatch.secondaryColor, swatch.type);
    else
        ChangeColors(swatch.mainColor, swatch.type);
}

// Opens or closes a section. Opening one folds all the others, so no more than one is open at a
// time, and the swatches are rebuilt for the choice the open button remembers.
void AvatarCustomizationUIManager::SectionButtonPressed(AvatarSectionClass& button)
{
    const Ref<AvatarListItemClass> section = button.section;
    if (!section)
        return;
    if (button.type == AvatarSectionClass::CLOSE) {
        section->openButton->sectionButton.SetActive(true);
        section->contentSection.SetActive(false);
        section->colorSection.SetActive(false);
        button.sectionButton.SetActive(false);
        return;
    }
    // This also shows the open button of the section being opened, so that button has to be hidden
    // after the loop.
    for (const Ref<AvatarListItemClass>& other : listItemsList) {
        if (!other)
            continue;
        other->closeButton->sectionButton.SetActive(false);
        other->openButton->sectionButton.SetActive(true);
        other->contentSection.SetActive(false);
        other->colorSection.SetActive(false);
    }
    section->closeButton->sectionButton.SetActive(true);
    section->contentSection.SetActive(true);
    section->colorSection.SetActive(true);
    button.sectionButton.SetActive(false);
    ClearSwatches();
    Component* remembered = button.selectedElement;
    // With nothing remembered both casts give null, and the section opens without swatches.
    if (auto* head = qobject_cast<AvatarElementHeadUIClass*>(remembered)) {
        AddHeadSwatches(*section, head->type);
    } else if (auto* element = qobject_cast<AvatarElementUIClass*>(remembered)) {
        if (element->prefab) {
            // The colours come from the catalogue entry and not from the worn element. Unlike
            // AddElementSwatches this does not touch the hair colour, so opening a section leaves
            // the avatar as it is.
            const AvatarArt::Wearable& art = *element->prefab->art;
            for (std::size_t i = 0; i < art.colors.size(); ++i) {
                const Ref<AvatarColorSwatchClass> swatch = AddSwatch(*section, Opaque(art.colors[i]));
                if (!swatch)
                    continue;
                swatch->mainColor = art.colors[i];
                swatch->type = element->type;
                if (art.secondaryColor && i < art.secondaryColors.size()) {
                    swatch->hasSecondaryColor = true;
                    swatch->secondaryColor = art.secondaryColors[i];
                    swatch->Paint(Opaque(art.colors[i]));
                }
            }
        }
    }
}

// Rebuilds the avatar with random choices, then draws colours for the skin, lips, eyes and
// wearables. Brows are not drawn on their own, because they follow the hair.
void AvatarCustomizationUIManager::Randomize()
{
    const GENDER gender = currentGender;
    // Forgetting the gender makes ChangeGender see a change and build a new body even when the
    // gender stays the same.
    currentGender = NULL_GENDER;
    ChangeGender(gender);
    // Read after ChangeGender has set the gender again; before that, Catalogue would give the male
    // list for a female avatar.
    const AvatarCustomizationElements& e = Catalogue();
    if (gender == FEMALE) {
        RandomizeColor(e.skinColor, Head::FACE);
        RandomizeColor(e.mouthColor, Head::MOUTH);
        RandomizeColor(e.irisColor, Head::EYE);
        for (const auto type : {AvatarElement::HAIR, AvatarElement::TOP, AvatarElement::BOTTOM, AvatarElement::SHOES,
                                AvatarElement::STOCKINGS})
            RandomizeColor(type);
        RandomizeColor(AvatarElement::GLASSES);
    } else if (gender == MALE) {
        RandomizeColor(e.skinColor, Head::FACE);
        RandomizeColor(e.mouthColor, Head::MOUTH);
        RandomizeColor(e.irisColor, Head::EYE);
        for (const auto type : {AvatarElement::HAIR, AvatarElement::TOP, AvatarElement::BOTTOM, AvatarElement::SHOES,
                                AvatarElement::BEARD, AvatarElement::ACCESORIES})
            RandomizeColor(type);
        RandomizeColor(AvatarElement::GLASSES);
    }
}

void AvatarCustomizationUIManager::SaveJson()
{
    // Undoes any turn made by dragging, so that Capture, which Save calls next, starts with the
    // avatar unrotated.
    if (avatar)
        avatar.SetRotation(QQuaternion());
    settingsJson = avatarSettings.ToJson();
    PlayerInfoClass::avatarSettingsJsonObject = settingsJson;
}

// Blocks the button and hides the old failure notice while the save runs. The failure handler in
// OnStart reverses both.
void AvatarCustomizationUIManager::Save()
{
    if (saveButton)
        saveButton.SetInteractable(false);
    if (saveFailedNotice)
        saveFailedNotice.SetActive(false);
    SaveJson();
    // Comes after SaveJson, so the shared settings are already up to date when the capture begins.
    captureLODImage->Capture();
}

// Highlights the choices that match avatarSettings and lets each section's open button remember
// its own, so that opening the section brings up the right swatches.
void AvatarCustomizationUIManager::MarkChoices()
{
    for (const Ref<AvatarListItemClass>& section : listItemsList) {
        if (!section)
            continue;
        for (const GameObject& child : section->contentSection.Children()) {
            if (const Ref<AvatarElementUIClass> element = child.Get<AvatarElementUIClass>()) {
                const QString& worn = WearableField(element->type);
                const bool without = element->prefab && element->prefab->art->meshes.empty();
                // The choice to go without has an id of its own, but the settings store it as
                // empty text. An empty beard field therefore marks the beard entry that has no
                // meshes.
                if (worn == element->ID || (without && worn.isEmpty())) {
                    Highlight(currentElementImage[std::size_t(SlotOf(element->type))], element->iconImage);
                    section->openButton->selectedElement = element.get();
                }
            } else if (const Ref<AvatarElementHeadUIClass> head = child.Get<AvatarElementHeadUIClass>()) {
                QString* const fields[] = {&avatarSettings.headShape, &avatarSettings.browShape,
                                           &avatarSettings.eyeShape, &avatarSettings.noseShape,
                                           &avatarSettings.mouthShape};
                if (*fields[PartOf(head->type)] == head->ID) {
                    Highlight(currentElementHImage[std::size_t(PartOf(head->type))], head->iconImage);
                    section->openButton->selectedElement = head.get();
                }
            }
        }
    }
}
