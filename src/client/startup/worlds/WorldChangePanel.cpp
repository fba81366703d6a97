#include "client/startup/worlds/WorldChangePanel.h"

#include "client/startup/config/ConfigObject.h"
#include "client/startup/language/LanguageSelectorObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/worlds/WorldChoice.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RichText.h"

void WorldChangePanel::OnStart()
{
    // Before the backend client has named the world, it is the one it will name: the choice, or the environment's.
    QString world = PlayerInfoClass::worldName;
    if (world.isEmpty()) {
        const BackendAdresses* adresses = ConfigObject::Shared().ExactAdresses();
        world = WorldChoice::StoredOr(adresses ? adresses->WorldName : QString());
    }
    currentWorldText.SetRichText(Localized("Mevcut Dünya: ", "Current World: ") + "<b>" + RichText::Literal(world)
                                 + "</b>");
}

void WorldChangePanel::ChangeWorldButtonEvent()
{
    Scenes::Load("WorldChangerMobile");
}
