#pragma once

#include "client/avatar/elements/AvatarElement.h"
#include "client/avatar/settings/AvatarSettings.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>

class APIManager;
class LazyPicture;
class LoadAvatar;
struct AvatarCustomizationElements;
struct AvatarCustomizationElementsScriptableObject;
struct WearableTemplate;
class AvatarCameraManipulation;
class AvatarColorSwatchClass;
class AvatarElementHeadUIClass;
class AvatarElementUIClass;
class AvatarListItemClass;
class AvatarSectionClass;
class CaptureLODImage;
Q_MOC_INCLUDE("client/avatar/builder/LoadAvatar.h")
Q_MOC_INCLUDE("client/avatar/maker/AvatarCameraManipulation.h")
Q_MOC_INCLUDE("client/avatar/maker/CaptureLODImage.h")

/// The avatar maker's screen. It shows a real avatar body and dresses it as the user picks: a gender, a random
/// avatar, and in one list section per head part and wearable type a shape or a wearable and its colours. Every pick
/// goes onto the body at once and into the description being edited, which the save writes into the session and
/// hands with a snapshot to the backend.
///
/// A user who has an avatar starts from it; one who has none starts from a random female avatar. The sections are
/// made again on every change of gender, from that gender's catalogue; a list with no entries gets no section.
class AvatarCustomizationUIManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadAvatar, loadAvatarScript)
    SCENE_REF(CaptureLODImage, captureLODImage)
    SCENE_REF(AvatarCameraManipulation, camManipulator)
    /// Where the list sections go.
    SCENE_OBJECT(GameObject, contentParent)
    SCENE_OBJECT(Toggle, toggleMale)
    SCENE_OBJECT(Toggle, toggleFemale)
    /// The save control: off while a save is under way, on again when it fails.
    SCENE_OPTIONAL_OBJECT(Button, saveButton)
    /// Says that a save failed; hidden again by the next try.
    SCENE_OPTIONAL_OBJECT(GameObject, saveFailedNotice)
    SCENE_VALUE(QString, listItem_Prefab, "AvatarMakerSection")
    SCENE_VALUE(QString, content_Prefab, "AvatarMakerElementButton")
    SCENE_VALUE(QString, content_Head_Prefab, "AvatarMakerHeadButton")
    SCENE_VALUE(QString, color_Prefab, "AvatarMakerColorSwatch")
    SCENE_VALUE(QColor, selectedColor, QColor("#FFC94D"))
    SCENE_VALUE(QColor, deselectedColor, QColor("#2F3160"))

public:
    /// The scene's backend client, found when the screen starts.
    Ref<APIManager> apiManager;
    /// A body's gender, as the description writes it.
    enum GENDER { NULL_GENDER = 0, MALE = 1, FEMALE = 2 };
    Q_ENUM(GENDER)

    AvatarSettings avatarSettings;
    /// The description loaded at start, then the one saved last.
    Json settingsJson;
    GENDER currentGender = AvatarCustomizationUIManager::NULL_GENDER;
    GameObject avatar;
    GameObject elementParent1;
    /// The highlighted icon per wearable slot (hair, beard, top, bottom, socks, shoes, accessory, glasses, left hand,
    /// right hand) and per head part (face, brows, eyes, nose, mouth).
    std::array<Picture, 10> currentElementImage;
    std::array<Picture, 5> currentElementHImage;
    /// The element placed per wearable slot, numbered as the icons.
    std::array<GameObject, 10> selectedElement;
    std::vector<Ref<AvatarListItemClass>> listItemsList;
    std::vector<Ref<AvatarColorSwatchClass>> colorList;
    QColor primaryHairColor = QColor(0, 0, 0, 255);
    QColor secondaryHairColor = QColor(0, 0, 0, 255);
    bool isToggleSet = false;
    const AvatarCustomizationElementsScriptableObject* maleCustomizationElements = nullptr;
    const AvatarCustomizationElementsScriptableObject* femaleCustomizationElements = nullptr;

    Q_INVOKABLE void PickMale();
    Q_INVOKABLE void PickFemale();
    /// A new random avatar of the current gender.
    Q_INVOKABLE void Randomize();
    /// Writes the description into the session.
    Q_INVOKABLE void SaveJson();
    /// The save control: writes the description, then takes the snapshot that goes to the backend with it.
    Q_INVOKABLE void Save();

    void ChangeGender(GENDER gender);
    void SetupUI();
    void ClearLists();
    void CreateListItems(const AvatarCustomizationElements& catalogue);

    void SectionButtonPressed(AvatarSectionClass& button);
    void ElementHeadButtonPressed(AvatarElementHeadUIClass& button);
    void ElementButtonPressed(AvatarElementUIClass& button);
    void ColorSwatchPressed(const AvatarColorSwatchClass& swatch);

    /// The head colour operation: skin, brows, irises or lips.
    void ChangeColors(const QColor& colour, AvatarElementHead::ELEMENTTYPE_HEAD part);
    void ChangeColors(const QColor& first, const QColor& second, AvatarElement::ELEMENTTYPE type);
    void ChangeColors(const QColor& colour, AvatarElement::ELEMENTTYPE type);
    /// A random colour of the element in the slot of `type`, from its own lists; nothing for an empty slot.
    void RandomizeColor(AvatarElement::ELEMENTTYPE type);
    /// A random colour of a catalogue list, as a head colour.
    void RandomizeColor(const std::vector<QColor>& colours, AvatarElementHead::ELEMENTTYPE_HEAD part);
    void SetInitialHairColor(const AvatarElement& element);
    void RestoreColors(bool hasSecondaryColor, const QColor& primary, const QColor& secondary);
    /// Shows the avatar that the builder has just made from the loaded description.
    void ExistingAvatarSetup();
    void LoadJson();

    const AvatarCustomizationElements& Catalogue() const;
    /// The slot number (0 hair ... 9 right hand) of a wearable type.
    static int SlotOf(AvatarElement::ELEMENTTYPE type);
    static int PartOf(AvatarElementHead::ELEMENTTYPE_HEAD part) { return (int(part) - 1000) / 100; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void ListItemSettings(AvatarListItemClass& section, AvatarElementHead::ELEMENTTYPE_HEAD part,
                          const std::vector<int>& shapes, const std::vector<LazyPicture>& icons);
    void ListItemSettings(AvatarListItemClass& section, AvatarElement::ELEMENTTYPE type,
                          const std::vector<WearableTemplate>& list);
    void InstantiateElement(const WearableTemplate& entry, AvatarElementUIClass& button);
    void Highlight(Picture& current, Picture pressed);
    void ClearSwatches();
    Ref<AvatarColorSwatchClass> AddSwatch(AvatarListItemClass& section, const QColor& shown);
    void AddElementSwatches(AvatarListItemClass& section, const AvatarElement& element, bool isHair);
    void AddHeadSwatches(AvatarListItemClass& section, AvatarElementHead::ELEMENTTYPE_HEAD part);
    void CopyFaceToBeard();
    /// Shows and hides the body parts as the elements worn now cover them.
    void Refit(class AvatarBodySettings& body);
    void ShowAvatar(GameObject shown);
    /// Highlights the buttons of what the avatar on show wears.
    void MarkChoices();
    Ref<AvatarElement> SlotElement(AvatarElement::ELEMENTTYPE type) const;
    QString& WearableField(AvatarElement::ELEMENTTYPE type);
    QString& WearableColourField(AvatarElement::ELEMENTTYPE type);

    QMetaObject::Connection created;
};
