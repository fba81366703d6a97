#include "support/Visits.h"

#include <QtMath>

namespace {

// The voice half of a visit: visitors in separate clients hear each other in the foyer, through generated
// microphones and recording speakers.

/// The tone that a speaking visitor's microphone hears.
constexpr float kToneHz = 700;
constexpr float kToneAmplitude = 0.3f;
/// Volumes that the player template's curve gives at two distances: 1.5 m lies between its keys (1, 100) and
/// (2.5, 70), 8 m between (7.5, 12) and (10, 0).
constexpr float kNear = 1.5f;
constexpr float kFar = 8.0f;
constexpr int kNearVolume = 90;
constexpr int kFarVolume = 10;

QString Me(Client& client)
{
    return TextOf(client.Ask("room"), "me");
}

Json Voice(Client& client)
{
    return client.Ask("voice");
}

/// What `client` knows of the voice of the participant `id`.
Json VoiceOf(Client& client, const QString& id)
{
    return Voice(client).at("players").value(id.toStdString(), Json::object());
}

/// Enters the foyer from the start panel and waits for the own avatar and the own voice channel.
QString EnterAndConnect(Client& client)
{
    client.Click("BTN_Start");
    client.WaitForScene("Foyer");
    client.WaitUntil("the own player", [&] { return Me(client) != ""; });
    const QString me = Me(client);
    client.WaitUntil("the own avatar", [&] {
        return client.Ask("players").value(me.toStdString(), Json::object()).value("built", false);
    });
    client.WaitUntil("the own voice channel", [&] {
        const Json voice = Voice(client);
        return voice.value("connected", false) && voice.value("state", -1) == 0;
    });
    return me;
}

/// The loudness of the speaking tone in what `client` played over the last second, 0 to 1 of full scale.
float Heard(Client& client)
{
    return client.Ask("speakerLevel", {{"frequency", kToneHz}, {"ms", 1000}}).at("tone").get<float>();
}

/// Waits until `client` has played another `ms` of sound.
void WaitForSound(Client& client, int ms)
{
    const qint64 samples = client.Ask("speakerLevel", {{"ms", 10}}).at("samples").get<qint64>();
    client.WaitUntil("more sound", [&] {
        return client.Ask("speakerLevel", {{"ms", 10}}).at("samples").get<qint64>() > samples + 48 * ms;
    });
}

/// Waits a little over a second, so that the window of `Heard` holds only what came after a change.
void LetSoundSettle(Client& client)
{
    WaitForSound(client, 1500);
}

/// The loudest of a few seconds of `Heard`, so that a moment lost on a busy machine does not count.
float Loudest(Client& client)
{
    float loudest = Heard(client);
    for (int i = 0; i < 4; ++i) {
        WaitForSound(client, 600);
        loudest = std::max(loudest, Heard(client));
    }
    return loudest;
}

/// Stands `listener` `metres` from the speaker, in front of them and to the side, looking the way the speaker
/// faces the other way, so that the listener's camera sees the speaker's face beside the listener.
void StandBefore(Client& listener, const QString& listenerId, const QVector3D& speakerAt, float metres)
{
    const QVector3D away = QVector3D(0.6f, 0, 0.8f) * metres;
    const QVector3D at = speakerAt + away;
    listener.Ask("place", {{"path", listenerId}, {"position", {at.x(), at.y(), at.z()}}, {"degrees", 180}});
}

QVector3D Where(Client& client, const QString& id)
{
    const Json xyz = client.Ask("players").at(id.toStdString()).at("position");
    return {xyz.at(0).get<float>(), xyz.at(1).get<float>(), xyz.at(2).get<float>()};
}

void VoiceHalf(LocalServices& services)
{
    const QStringList visitors = services.VisitorEmails();
    Client ada("ada", ClientDeployment(services));
    Client bora("bora", ClientDeployment(services));
    for (Client* client : {&ada, &bora}) {
        client->Ask("microphoneTone", {{"frequency", kToneHz}, {"amplitude", 0}});
        client->Ask("speakerTap");
    }
    SignIn(ada, visitors[3], services.Password());
    SignIn(bora, visitors[4], services.Password());
    const QString adaId = EnterAndConnect(ada);
    const QString boraId = EnterAndConnect(bora);

    // Both are in the foyer's channel of the first interest group, and each knows the other's voice id.
    const QString channel = TextOf(Voice(ada), "channel");
    EXPECT_TRUE(channel.startsWith("foyerID")) << channel.toStdString();
    EXPECT_TRUE(channel.endsWith("G1")) << channel.toStdString();
    EXPECT_EQ(TextOf(Voice(bora), "channel"), channel);
    bora.WaitUntil("Ada's voice id",
                   [&] { return TextOf(VoiceOf(bora, adaId), "agoraID") == TextOf(Voice(ada), "uid"); });
    // Visitors enter with the microphone closed, which the hub applies again a moment after connecting; then Ada
    // opens hers.
    ada.WaitUntil("Ada's closed microphone", [&] { return ada.Log().contains("Microphone closed"); });
    ada.Click("BTN_UnMute");
    ada.WaitFor("BTN_Mute");
    ada.WaitUntil("Ada's open microphone", [&] {
        const Json voice = Voice(ada);
        return !voice.value("muted", true) && !voice.value("engineMuted", true);
    });

    // Ada speaks with Bora in front of her: Bora hears the tone, and both see her speak.
    const QVector3D adaAt = Where(ada, adaId);
    ada.Ask("place", {{"path", adaId}, {"position", {adaAt.x(), adaAt.y(), adaAt.z()}}, {"degrees", 0}});
    StandBefore(bora, boraId, adaAt, kNear);
    ada.Ask("microphoneTone", {{"frequency", kToneHz}, {"amplitude", kToneAmplitude}});
    bora.WaitUntil("the volume of Ada near by",
                   [&] { return VoiceOf(bora, adaId).value("volume", -1) == kNearVolume; });
    bora.WaitUntil("Ada's voice", [&] { return Heard(bora) > 0.02f; });
    LetSoundSettle(bora);
    const float near = Loudest(bora);
    ada.WaitUntil("Ada speaking", [&] { return Voice(ada).value("speaking", false); });
    bora.WaitUntil("Ada speaking, seen by Bora", [&] { return VoiceOf(bora, adaId).value("speaking", false); });
    bora.Picture("ada-speaking");

    // Bora steps back across the room: Ada fades.
    StandBefore(bora, boraId, adaAt, kFar);
    bora.WaitUntil("the volume of Ada far away",
                   [&] { return VoiceOf(bora, adaId).value("volume", -1) == kFarVolume; });
    LetSoundSettle(bora);
    const float far = Loudest(bora);
    std::cout << "Ada's tone at Bora: " << near << " at " << kNear << " m, " << far << " at " << kFar << " m"
              << std::endl;
    EXPECT_GT(far, near * 0.02f) << "still heard";
    EXPECT_LT(far, near * 0.3f) << "but much fainter";

    // Ada closes her microphone: Bora hears nothing of her, and sees her muted and silent.
    StandBefore(bora, boraId, adaAt, kNear);
    ada.Click("BTN_Mute");
    ada.WaitFor("BTN_UnMute");
    ada.WaitUntil("Ada's closed microphone", [&] { return Voice(ada).value("engineMuted", false); });
    bora.WaitUntil("Ada silent, seen by Bora", [&] { return !VoiceOf(bora, adaId).value("speaking", true); });
    LetSoundSettle(bora);
    EXPECT_LT(Loudest(bora), near * 0.05f) << "a closed microphone sends nothing";
    ada.Picture("muted");
    bora.Picture("ada-muted");

    // Open again, she is heard again.
    ada.Click("BTN_UnMute");
    bora.WaitUntil("Ada's voice again", [&] { return Heard(bora) > near * 0.5f; });

    // Bora moves to another interest group: his voice goes to that group's channel, where Ada is not heard, and her
    // player is hidden from him.
    bora.Ask("interestGroup", {{"group", 2}});
    bora.WaitUntil("the second group's channel", [&] {
        const Json voice = Voice(bora);
        return TextOf(voice, "channel").endsWith("G2") && voice.value("connected", false);
    });
    EXPECT_EQ(TextOf(Voice(bora), "channel"), channel.chopped(1) + "2");
    bora.WaitUntil("Ada hidden", [&] { return !VoiceOf(bora, adaId).value("shown", true); });
    LetSoundSettle(bora);
    EXPECT_LT(Loudest(bora), near * 0.05f) << "another group's channel carries nothing of Ada";
    EXPECT_TRUE(Voice(ada).value("speaking", false)) << "Ada still speaks, to her own group";
    bora.Picture("in-another-group");
}

} // namespace

// A presentation's visit: visitors in separate clients talk in the foyer.
TEST(journey, present)
{
    LocalServices services;
    VoiceHalf(services);
}
