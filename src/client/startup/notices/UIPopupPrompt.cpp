/*
 * Instantiates the named template under `parentCanvas` and adjusts the copy through its `UIPopup`,
 * which the template must therefore carry; if no copy results, nothing happens.
 */
#include "client/startup/notices/UIPopupPrompt.h"

#include "client/startup/notices/UIPopup.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float kUnattendedSeconds = 5;

} // namespace

void UIPopupPrompt::OpenPopup(bool buttonsEnabled)
{
    const Widget copy = Instantiate(popupPrefabName, parentCanvas);
    if (!copy)
        return;
    const auto popup = copy.Get<UIPopup>();
    if (!popupText.isEmpty())
        popup->ChangeText(popupText);
    if (!buttonsEnabled)
        popup->AutoDisable(kUnattendedSeconds);
}
