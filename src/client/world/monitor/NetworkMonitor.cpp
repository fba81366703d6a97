/*
 * Counts frames and time on every frame, and rewrites the connection figures from the room client
 * once more than a second has gathered. The scene name is written only at start.
 */
#include "client/world/monitor/NetworkMonitor.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "net/rooms/Network.h"

void NetworkMonitor::OnStart()
{
    sceneNameText.SetText("Scene: " + Scenes::ActiveName());
}

void NetworkMonitor::OnFrame()
{
    if (Input::Key(Qt::Key_O) && Input::KeyDown(Qt::Key_F))
        fpsMeter.SetActive(!fpsMeter.ActiveSelf());
    ++frames;
    timer += Time::Delta();
    if (timer > kRefreshSeconds)
        Refresh();
}

void NetworkMonitor::Refresh()
{
    const RoomClient& room = Network::Client();
    pingText.SetText("Ping: " + QString::number(room.RoundTripMs()));
    packetLossText.SetText("Packet Loss: " + QString::number(room.MalformedMessages()));
    sendRateText.SetText("SendRate: " + QString::number(room.sendRate));
    SerializationRateText.SetText("SerializationRate: " + QString::number(room.serializationRate));
    // Outside a room the count is 0, whatever the player list holds.
    personCountText.SetText("PersonCountText: " + QString::number(room.InRoom() ? room.Players().size() : 0));
    interestGroupText.SetText("InterestGroup: " + QString::number(PlayerInfoClass::interestGroup));
    // Dividing by the time really elapsed keeps the rate right when the interval overshoots: 61
    // frames in 1.01 s give 60. Refresh runs only with a timer above `kRefreshSeconds`, so the
    // divisor is not zero.
    fpsMeter.SetText("FPS: " + QString::number(qRound(float(frames) / timer)));
    frames = 0;
    timer = 0;
}
