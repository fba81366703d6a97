/*
 * Pure functions that turn scene settings, engine reports and silent zones into channel names,
 * joins, volumes and flags. They keep no state between calls: a caller passes the present flag in
 * and stores the answer. In the join and volume rules the order of the tests is the priority, so
 * moving a case changes the outcome wherever two of them apply.
 */
#include "client/stage/voice/VoiceRules.h"

#include <cmath>

namespace VoiceRules {

namespace {

// Scene kinds that the rules below name.
constexpr int kCalistay = 5;
constexpr int kIcosphere = 27;
constexpr int kTarvikWorkshop = 31;
constexpr int kNewYearAmphi = 36;

const QString kHostLine = "PlayerRole: Host";
const QString kAudienceLine = "PlayerRole: Audiance";

} // namespace

QString GeneralChannel(const QString& chatRoomName, const QString& roomID)
{
    return chatRoomName + "ID" + roomID;
}

QString PresenterChannel(const QString& chatRoomName, const QString& roomID)
{
    return GeneralChannel(chatRoomName, roomID) + "Announcer";
}

QString GroupChannel(const QString& chatRoomName, const QString& roomID, quint8 interestGroup)
{
    // The group is written in decimal digits: room name "Lobby", room id "7" and group 3 give
    // "LobbyID7G3", and an area "Stand" there gives "LobbyID7G3SAStand".
    return GeneralChannel(chatRoomName, roomID) + "G" + QString::number(interestGroup);
}

QString SpeakingAreaChannel(const QString& chatRoomName, const QString& roomID, quint8 interestGroup,
                            const QString& areaName)
{
    return GroupChannel(chatRoomName, roomID, interestGroup) + "SA" + areaName;
}

bool IsSingleChannelKind(int kind)
{
    return kind == kCalistay || kind == kIcosphere || kind == kTarvikWorkshop || kind == kNewYearAmphi;
}

bool JoinsAtOnce(const SceneVoice& scene)
{
    // Workshop mode wins over the other two: a scene with speaking areas still joins at once when
    // it is set.
    return (!scene.speakingAreas && !scene.allSilentMode) || scene.workshopMode;
}

Join DefaultJoin(const SceneVoice& scene, bool isHost, bool audienceJoin)
{
    // Comes before the host test, so in a scene of kind 27 even the host joins the general
    // channel. With workshop mode on, the same scene falls through to the cases below.
    if (IsSingleChannelKind(scene.kind) && !scene.workshopMode)
        return {Channel::General, Role::Keep, kHostLine};
    if (isHost)
        return {Channel::Presenter, Role::Broadcaster, kHostLine};
    if (audienceJoin)
        return {Channel::Presenter, Role::Audience, kAudienceLine};
    if (scene.audienceMode || scene.allSilentMode || scene.workshopMode)
        return {Channel::Group, Role::Broadcaster, kHostLine};
    return {Channel::Group, Role::Keep, kHostLine};
}

Join VideoJoin(const SceneVoice& scene)
{
    // Here the modes come before the scene kind, unlike in DefaultJoin: kind 27 with audience mode
    // gives the presenter channel for video but the general one by default.
    if (scene.audienceMode || scene.allSilentMode || scene.workshopMode)
        return {Channel::Presenter, Role::Broadcaster, {}};
    if (IsSingleChannelKind(scene.kind))
        return {Channel::General, Role::Keep, kHostLine};
    return {Channel::Presenter, Role::Keep, {}};
}

AgoraState StateFromName(const QString& name)
{
    static const std::pair<const char*, AgoraState> names[] = {
        {"CONNECTED", AgoraState::CONNECTED},
        {"DISCONNECTING", AgoraState::DISCONNECTING},
        {"DISCONNECTED", AgoraState::DISCONNECTED},
        {"CONNECTING", AgoraState::CONNECTING},
        {"FAILED", AgoraState::FAILED},
        {"RECONNECTING", AgoraState::RECONNECTING},
        {"RESPONSE_ERROR", AgoraState::RESPONSE_ERROR},
    };
    // The match is exact, letter case included, so "connected" gives Null.
    for (const auto& [text, state] : names)
        if (name == QLatin1String(text))
            return state;
    return AgoraState::Null;
}

int RoundHalfToEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    // 62.5 gives 62 and 63.5 gives 64. It also holds below zero: -2.5 has the floor -3, which is
    // odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        return int(below) + 1;
    return int(below);
}

int SpatialVolume(int localSilentZone, int otherSilentZone, int otherAudio3dMeter, double byDistance)
{
    // Inside a zone neither distance nor voice mode counts: zones 2 and 2 give 100, while 2 and 3
    // or 2 and 0 give 0. The zone of the other is tested next, so 0 and 2 give 0 as well.
    if (localSilentZone != 0)
        return otherSilentZone == localSilentZone ? 100 : 0;
    if (otherSilentZone != 0)
        return 0;
    switch (otherAudio3dMeter) {
    // A curve can dip below zero between its keys, so the volume is held at 0 from below before
    // rounding.
    case 1: return RoundHalfToEven(std::max(0.0, byDistance));
    case 0: return 100;
    default: return 0;
    }
}

bool TalkingAfter(bool talking, bool reported, const std::vector<Speaker>& speakers)
{
    // A report without a list ends the talking, while a list that lacks user 0 leaves it as it
    // was. For user 0 a volume of 20 gives true and 19 gives false.
    if (!reported)
        return false;
    for (const Speaker& speaker : speakers)
        if (speaker.uid == 0)
            talking = speaker.volume >= kTalkingLevel;
    return talking;
}

std::optional<bool> SpeakingFlag(bool isTalking, bool micMuted, bool isSpeaking)
{
    // Answers only on a change: starting to talk with the microphone open gives true, muting while
    // speaking gives false, and talking on gives nothing.
    if (isTalking && !micMuted && !isSpeaking)
        return true;
    if (isSpeaking && (!isTalking || micMuted))
        return false;
    return std::nullopt;
}

} // namespace VoiceRules
