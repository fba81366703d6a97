#include "client/world/player/PlayerManager.h"

// Peers read these values by position: the order and the count are part of what every client speaks.

void PlayerManager::OnWriteStream(StreamWriter& stream)
{
    stream.Send(playerId);
    stream.Send(companyName);
    stream.Send(playerAccountID);
    stream.Send(qint32(isAnnouncer));
    stream.Send(isEmployee);
    stream.Send(qint32(audio3dMeter));
    stream.Send(qint32(handRised));
    stream.Send(isSitting);
    stream.Send(avatarString);
    stream.Send(qint32(avatarViewID));
    stream.Send(micIsMuted);
    stream.Send(mutedByAdmin);
    stream.Send(voiceChannelString);
    stream.Send(isSpeaking);
    stream.Send(qint32(onSilentArea));
    stream.Send(playeripadress);
    stream.Send(userPrivilege);
    stream.Send(qint32(datasyncer));
}

void PlayerManager::OnReadStream(StreamReader& stream)
{
    playerId = stream.ReceiveText();
    companyName = stream.ReceiveText();
    playerAccountID = stream.ReceiveText();
    isAnnouncer = stream.ReceiveInt();
    isEmployee = stream.ReceiveBool();
    audio3dMeter = stream.ReceiveInt();
    handRised = stream.ReceiveInt();
    isSitting = stream.ReceiveBool();
    avatarString = stream.ReceiveText();
    avatarViewID = stream.ReceiveInt();
    micIsMuted = stream.ReceiveBool();
    mutedByAdmin = stream.ReceiveBool();
    voiceChannelString = stream.ReceiveText();
    isSpeaking = stream.ReceiveBool();
    onSilentArea = stream.ReceiveInt();
    playeripadress = stream.ReceiveText();
    userPrivilege = stream.ReceiveText();
    datasyncer = stream.ReceiveInt();
}
