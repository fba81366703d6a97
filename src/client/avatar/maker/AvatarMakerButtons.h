#pragma once

#include "client/avatar/elements/AvatarElement.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QColor>
#include <QImage>

class AvatarCustomizationUIManager;
class AvatarSectionClass;
struct WearableTemplate;
Q_MOC_INCLUDE("client/avatar/maker/AvatarCustomizationUIManager.h")

// The pieces of the avatar maker's list: a section per head part or wearable type, with its open and close buttons,
// its icon buttons and its colour swatches. The maker screen makes them from their templates and fills in what they
// stand for; each button passes its click to the screen.

/// One section of the maker's list: its title, the buttons of its choices and its colour swatches.
class AvatarListItemClass : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Label, listTitle)
    SCENE_OBJECT(GameObject, contentSection)
    SCENE_OBJECT(GameObject, colorSection)
    SCENE_REF(AvatarSectionClass, openButton)
    SCENE_REF(AvatarSectionClass, closeButton)

public:
    void SetListTitle(const QString& text) { listTitle.SetText(text); }
};

/// The open or the close button of a section. Opening a section closes every other one and shows the colours of the
/// choice made last in it.
class AvatarSectionClass : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum SECTIONBUTTONTYPE { OPEN = 0, CLOSE = 1 };
    Q_ENUM(SECTIONBUTTONTYPE)

private:
    SCENE_VALUE(SECTIONBUTTONTYPE, type, OPEN)
    SCENE_OBJECT(Button, sectionButton)
    SCENE_REF(AvatarSectionClass, oppositeButton)
    SCENE_REF(AvatarListItemClass, section)

public:
    /// The element or head button pressed last in this section: a `AvatarElementUIClass` or `AvatarElementHeadUIClass`.
    QPointer<Component> selectedElement;
    Ref<AvatarCustomizationUIManager> avatarManager;

    void TaskOnClick();

private:
    void OnStart() override;
};

/// A wearable's button: its icon, and the catalogue entry it puts on the avatar.
class AvatarElementUIClass : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Button, elementButton)
    SCENE_OBJECT(Picture, iconImage)

public:
    AvatarElement::ELEMENTTYPE type = AvatarElement::HAIR;
    Ref<AvatarCustomizationUIManager> avatarManager;
    Ref<AvatarListItemClass> section;
    const WearableTemplate* prefab = nullptr;
    QString ID;
    QImage iconSprite;

    void AssignSprite() { iconImage.SetImage(iconSprite); }
    void TaskOnClick();

private:
    void OnStart() override;
};

/// A head shape's button: its icon, and the blend shape it selects.
class AvatarElementHeadUIClass : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Button, elementButton)
    SCENE_OBJECT(Picture, iconImage)

public:
    AvatarElementHead::ELEMENTTYPE_HEAD type = AvatarElementHead::FACE;
    Ref<AvatarCustomizationUIManager> avatarManager;
    Ref<AvatarListItemClass> section;
    int activeBlendshape = 0;
    QString ID;
    QImage iconSprite;

    void AssignSprite() { iconImage.SetImage(iconSprite); }
    void TaskOnClick();

private:
    void OnStart() override;
};

/// A colour swatch: a head part's colour, or a wearable's colour or colour pair.
class AvatarColorSwatchClass : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(Button, colorSwatchButton)

public:
    Ref<AvatarCustomizationUIManager> avatarManager;
    bool isHeadElement = false;
    AvatarElement::ELEMENTTYPE type = AvatarElement::HAIR;
    AvatarElementHead::ELEMENTTYPE_HEAD type_Head = AvatarElementHead::FACE;
    QColor mainColor;
    QColor secondaryColor;
    bool hasSecondaryColor = false;

    /// Shows the colour, or the pair, on the swatch.
    void Paint(const QColor& shown);
    void TaskOnClick();

private:
    void OnStart() override;
};
