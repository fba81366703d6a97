#pragma once

#include <QString>

#include <optional>
#include <vector>

/// The rules of a world visit's voice that need no scene: channel names, which join a situation calls for, how the
/// engine's connection state is seen, how loud another participant is heard, and when the own level counts as
/// talking.
namespace VoiceRules {

// Channel names. Every name starts from the scene's chat-room name and the session's room id; nothing separates
// the parts but the letters written here.
QString GeneralChannel(const QString& chatRoomName, const QString& roomID);
QString PresenterChannel(const QString& chatRoomName, const QString& roomID);
QString GroupChannel(const QString& chatRoomName, const QString& roomID, quint8 interestGroup);
QString SpeakingAreaChannel(const QString& chatRoomName, const QString& roomID, quint8 interestGroup,
                            const QString& areaName);

/// What a scene offers that decides its joins.
struct SceneVoice {
    int kind = 0;
    bool audienceMode = false;
    bool allSilentMode = false;
    bool workshopMode = false;
    bool speakingAreas = false;
};

/// Scene kinds whose visitors all share one general channel.
bool IsSingleChannelKind(int kind);

/// Whether the scene joins its channel as soon as the engine is up, rather than by area.
bool JoinsAtOnce(const SceneVoice& scene);

enum class Channel { General, Presenter, Group };
/// The role set on the engine before a join; none keeps what it had.
enum class Role { Keep, Broadcaster, Audience };

/// How to join in one situation: which channel, with which role.
struct Join {
    Channel channel = Channel::Group;
    Role role = Role::Keep;
    /// The role line that the join logs, or empty.
    QString logLine;

    bool operator==(const Join&) const = default;
};

/// The default join: the first matching case of the scene, the host flag and the audience flag.
Join DefaultJoin(const SceneVoice& scene, bool isHost, bool audienceJoin);
/// The presenter's joins with camera video or a shared screen.
Join VideoJoin(const SceneVoice& scene);

/// The voice connection as the rest of the client sees it; the numbers are compared across the client.
enum class AgoraState {
    CONNECTED = 0,
    DISCONNECTING = 1,
    DISCONNECTED = 2,
    CONNECTING = 3,
    FAILED = 4,
    RECONNECTING = 5,
    RESPONSE_ERROR = 6,
    Null = 7,
};

/// A state from its name; an unknown name is `Null`.
AgoraState StateFromName(const QString& name);

/// How loud a remote participant is heard, 0 to 100, from the silent zones both stand in (0 outside), the other's
/// voice mode (1 by distance, 0 everywhere) and `byDistance`, the volume its distance alone gives.
int SpatialVolume(int localSilentZone, int otherSilentZone, int otherAudio3dMeter, double byDistance);
/// The distance volume: full nearer than `minDist`, silent farther than `maxDist`, `curve` between.
template <class Curve>
double DistanceVolume(double distance, double minDist, double maxDist, const Curve& curve)
{
    if (distance < minDist)
        return 100;
    if (distance > maxDist)
        return 0;
    return curve(distance);
}
/// Rounds to the nearest whole number, a half to the even one.
int RoundHalfToEven(double value);

/// One entry of the engine's level report: the user id (0 for the local user) and the volume.
struct Speaker {
    quint32 uid = 0;
    int volume = 0;
};
/// The level at and above which the local microphone counts as carrying voice.
constexpr int kTalkingLevel = 20;
/// The talking flag after a report; `reported` false is a report without a list. A list without the local user keeps
/// `talking` as it was.
bool TalkingAfter(bool talking, bool reported, const std::vector<Speaker>& speakers);

/// The speaking flag the hub should take now, or nothing when it stays.
std::optional<bool> SpeakingFlag(bool isTalking, bool micMuted, bool isSpeaking);

} // namespace VoiceRules
