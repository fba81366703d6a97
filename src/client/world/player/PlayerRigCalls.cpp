// The hub's part of the headset rig, and the popups of the room's people: the location list's switch and the
// room-full popup.

#include "client/world/control/ThirdPersonControllerScript.h"
#include "client/world/player/PlayerManager.h"
#include "net/rooms/NetworkView.h"

#include <QQuickItem>

void PlayerManager::StartRig()
{
    const std::optional<QString> mark = photonView->InstantiationData().Text();
    isVRPlayer = mark && *mark == kHeadsetMark;
    if (vrIconObj)
        vrIconObj.SetActive(isVRPlayer);
    if (const Ref<ThirdPersonControllerScript> control = Object().Get<ThirdPersonControllerScript>();
        control && control->cameraRigVR)
        control->cameraRigVR.SetActive(isVRPlayer);
}

void PlayerManager::ShowRoomIsFull()
{
    if (!socketRoomIsFullPopUp)
        return;
    // In front of every other panel of the player's interface.
    if (auto* item = qobject_cast<QQuickItem*>(static_cast<QObject*>(socketRoomIsFullPopUp)))
        item->setZ(1000);
    socketRoomIsFullPopUp.SetActive(true);
}
