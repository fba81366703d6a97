/*
 * Turns clicks on the avatar maker's list into calls on its screen. Each OnStart connects the
 * control's click to TaskOnClick, which the VR controller also calls directly, so both inputs take
 * one path. TaskOnClick finds the screen, passes the button itself along, and does nothing when
 * there is no screen. Shape and wearable buttons also leave themselves in their section's open
 * button as the latest choice.
 */
#include "client/avatar/maker/AvatarMakerButtons.h"

#include "client/avatar/maker/AvatarCustomizationUIManager.h"

namespace {

/// The screen that a button of its list belongs to: the one in the scene, when it was not given.
Ref<AvatarCustomizationUIManager> Screen(Ref<AvatarCustomizationUIManager>& manager)
{
    // The result is stored in the caller's own field, so later clicks skip the scene search.
    if (!manager)
        manager = FindComponent<AvatarCustomizationUIManager>();
    return manager;
}

} // namespace

void AvatarSectionClass::OnStart()
{
    sectionButton.OnClick(this, [this] { TaskOnClick(); });
}

void AvatarSectionClass::TaskOnClick()
{
    Log::Info("Section ON/OFF button Pressed");
    const Ref<AvatarCustomizationUIManager> manager = Screen(avatarManager);
    if (!manager)
        return;
    // Choices are recorded on the open button only, so the close button copies the latest one
    // before the screen sees it.
    if (type == CLOSE && oppositeButton)
        selectedElement = oppositeButton->selectedElement;
    manager->SectionButtonPressed(*this);
}

void AvatarElementUIClass::OnStart()
{
    elementButton.OnClick(this, [this] { TaskOnClick(); });
}

void AvatarElementUIClass::TaskOnClick()
{
    Log::Info("Element Button Pressed");
    const Ref<AvatarCustomizationUIManager> manager = Screen(avatarManager);
    if (!manager)
        return;
    manager->ElementButtonPressed(*this);
    // Set after the screen's call, during which the open button still holds the previous choice.
    if (section)
        section->openButton->selectedElement = this;
}

void AvatarElementHeadUIClass::OnStart()
{
    elementButton.OnClick(this, [this] { TaskOnClick(); });
}

void AvatarElementHeadUIClass::TaskOnClick()
{
    const Ref<AvatarCustomizationUIManager> manager = Screen(avatarManager);
    if (!manager)
        return;
    manager->ElementHeadButtonPressed(*this);
    if (section)
        section->openButton->selectedElement = this;
}

void AvatarColorSwatchClass::OnStart()
{
    colorSwatchButton.OnClick(this, [this] { TaskOnClick(); });
}

void AvatarColorSwatchClass::Paint(const QColor& shown)
{
    colorSwatchButton.SetProperty("swatch", shown);
    // Alpha is forced to 255 on a copy, so a second colour with alpha 0 still shows while the
    // stored one keeps its alpha.
    QColor second = secondaryColor;
    second.setAlpha(255);
    colorSwatchButton.SetProperty("second", hasSecondaryColor ? second : shown);
}

void AvatarColorSwatchClass::TaskOnClick()
{
    if (const Ref<AvatarCustomizationUIManager> manager = Screen(avatarManager))
        manager->ColorSwatchPressed(*this);
}
