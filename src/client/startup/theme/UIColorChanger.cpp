/*
 * Copies the shared colours into widgets once, with `type` deciding which colour goes to which
 * property; later changes to UIColorObject are not followed here.
 */
#include "client/startup/theme/UIColorChanger.h"

#include "client/startup/theme/UIColorObject.h"

namespace {

constexpr float kHeadsetHighlightAlpha = 0.3f;

} // namespace

void UIColorChanger::OnCreate()
{
    UIColor colors = UIColorObject::Shared().color;
    switch (type) {
    case BUTTON: return Object().SetProperty("highlightedColor", colors.highlightColor);
    case IMAGE: return Picture(Object()).SetColor(colors.color);
    case INPUT_FIELD:
    case TOGGLE: return Object().SetProperty("selectedColor", colors.outlineColor);
    case VR_HIGHLIGHTIMAGE:
        // `colors` is a local copy, so lowering the alpha leaves the shared outline colour as it
        // was.
        colors.outlineColor.setAlphaF(kHeadsetHighlightAlpha);
        return Picture(Object()).SetColor(colors.outlineColor);
    }
}

void NameTextColorChanger::OnStart()
{
    text.SetProperty("glowColor", UIColorObject::Shared().color.highlightColor);
}
