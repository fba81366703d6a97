#include "client/startup/worlds/ConnectionErrorTimer.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "engine/scene/Scenes.h"

void ConnectionErrorTimer::OnFrame()
{
    timer += Time::Delta();
    if (timer < kPatienceSeconds)
        return;
    PlayerInfoClass::connectionErrorState = true;
    Scenes::LoadStart();
}
