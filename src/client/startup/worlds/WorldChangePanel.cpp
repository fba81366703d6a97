#include "client/startup/worlds/WorldChangePanel.h"

#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RichText.h"

void WorldChangePanel::OnStart()
{
    currentWorldText.SetRichText(Localized("Mevcut Dünya: ", "Current World: ")
                                 + RichText::Literal(PlayerInfoClass::worldName));
}

void WorldChangePanel::ChangeWorldButtonEvent()
{
    Scenes::Load("WorldChangerMobile");
}
