/*
 * OnCreate settles the colours, taking the shared theme's where the flags allow, and builds
 * `mainColors`, which ApplyColors writes to the button as one property per state. After that the
 * fixed step keeps the opacity in line with whether the button can be pressed, and the pointer
 * events make and destroy the outline object.
 */
#include "client/startup/widgets/UIButtonCompanion.h"

#include "client/startup/theme/UIColorObject.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float kHoverShift = 0.3f;
constexpr float kDisabledAlpha = 0.5f;
constexpr float kOutlineThickness = 2;

} // namespace

void UIButtonCompanion::OnCreate()
{
    const UIColor& world = UIColorObject::Shared().color;
    if (!isNotGlobal)
        mainColor = world.color;
    if (!isHighlightNotGlobal)
        highlightColor = world.highlightColor;

    button = Object();
    mainColors = ColorBlock::From(mainColor, kHoverShift);
    // The overrides come after the block is built, since building it fills in these states too.
    if (isMainWhite)
        mainColors.normal = ColorBlock::Channels(Qt::white);
    if (isHighlightColorDifferent)
        mainColors.highlighted = ColorBlock::Channels(highlightColor);
    ApplyColors();
    button.SetProperty("buttonOutline", ColorBlock::Shown(mainColors.normal));

    if (buttonType == IMAGE)
        UpdateIcon(iconSprite, mainColor, isInsideColored);
    else
        UpdateText(textString, textColor, isInsideColored);
}

void UIButtonCompanion::UpdateIcon(const QString& sprite, const QColor& color, bool insideColored)
{
    buttonType = IMAGE;
    iconSprite = sprite;
    if (insideColored)
        icon.SetColor(color);
}

void UIButtonCompanion::UpdateText(const QString& buttonText, const QColor& color, bool insideColored)
{
    buttonType = TEXT;
    textString = buttonText;
    // An empty string leaves the label that the button already has.
    if (!buttonText.isEmpty())
        Button(Object()).SetText(buttonText);
    if (insideColored)
        text.SetColor(color);
}

void UIButtonCompanion::SetBackgroundColor(bool isOn)
{
    // The whole block is built anew from one colour, with the shift turned the other way from
    // OnCreate's.
    mainColors = ColorBlock::From(isOn ? toggleColor : mainColor, -kHoverShift);
    ApplyColors();
}

void UIButtonCompanion::ApplyColors() const
{
    const std::pair<const char*, QVector4D> states[] = {
        {"normalColor", mainColors.normal},     {"highlightedColor", mainColors.highlighted},
        {"pressedColor", mainColors.pressed},   {"selectedColor", mainColors.selected},
        {"disabledColor", mainColors.disabled},
    };
    for (const auto& [state, channels] : states)
        Object().SetProperty(state, ColorBlock::Shown(channels * colorMultiplier));
}

void UIButtonCompanion::OnFixedStep()
{
    // The exchange stores the new state and returns the old one, so the opacity is written only on
    // a change. The flag starts as true, so a button that is off from the start is dimmed at the
    // first step.
    if (const bool interactable = button.Interactable(); std::exchange(looksInteractable, interactable) != interactable)
        button.SetAlpha(interactable ? 1 : kDisabledAlpha);
}

QColor UIButtonCompanion::HoverOutlineColor() const
{
    const QColor world = UIColorObject::Shared().color.outlineColor;
    // A shared colour whose channels are all practically zero counts as not set, and the button's
    // own colour is used.
    if (!isOutlineNotGlobal && ColorBlock::Channels(world).lengthSquared() >= 1e-10f)
        return world;
    return isOutlineColorDifferent ? outlineColor : mainColor;
}

void UIButtonCompanion::OnPointerEnter(const PointerEvent&)
{
    if (!button.Interactable() || outlineType != ON)
        return;
    // The old outline goes first, so that entering twice without an exit does not leave two. With
    // a thickness of 2, an `outlinePixelPerUnit` of 4 gives a frame of 0.5; it must not be zero.
    _Outline.Destroy();
    _Outline = Instantiate("HoverOutline", {.parent = button,
                                            .properties = {{"frameColor", HoverOutlineColor()},
                                                           {"offset", outlineOffset},
                                                           {"thickness", kOutlineThickness / outlinePixelPerUnit}}});
}

void UIButtonCompanion::OnPointerExit(const PointerEvent&)
{
    _Outline.Destroy();
}

void UIButtonCompanion::OnDisable()
{
    // A button disabled under the pointer would otherwise depend on an exit event to lose its
    // outline.
    _Outline.Destroy();
}

void UIButtonCompanion::DestroyParent(QObject* parent)
{
    GameObject(parent).Destroy();
}
