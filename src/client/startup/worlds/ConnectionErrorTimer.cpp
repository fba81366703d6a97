#include "client/startup/worlds/ConnectionErrorTimer.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"

void ConnectionErrorTimer::OnFrame()
{
    timer += Time::Delta();
    if (timer < kPatienceSeconds)
        return;
    // Clearing the visit keeps the start scene from going straight back into the load that hung.
    Log::Error("A world entry gave no sign of arriving for three minutes");
    PlayerInfoClass::connectionErrorState = true;
    PlayerInfoClass::connectionErrorText = TextFieldTypes::ConnectionError_Text;
    PlayerInfoClass::appStarted = false;
    Network::Client().Disconnect();
    Scenes::LoadStart();
}
