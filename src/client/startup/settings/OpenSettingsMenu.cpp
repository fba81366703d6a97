#include "client/startup/widgets/UIButtonCompanion.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr auto kSettingsMenuTemplate = "PFB_UISettings";

} // namespace

void UIButtonCompanion::OpenSettingsMenu()
{
    // One menu a scene: opening it again shows the same one, which reloads its tabs each time it appears.
    if (const GameObject menu = GameObject::Find(kSettingsMenuTemplate, Inactive::Include)) {
        menu.SetActive(false);
        menu.SetActive(true);
        return;
    }
    GameObject menu = Instantiate(kSettingsMenuTemplate);
    menu.SetName(kSettingsMenuTemplate);
}
