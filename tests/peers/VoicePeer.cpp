// One side of the sound check: a voice client on the machine's own microphone and speaker, which the check chooses
// with PULSE_SOURCE and PULSE_SINK. It joins a channel of the local voice service for a while and prints every event
// as a line on standard output.
//
//   quorlin-voice-peer DEPLOYMENT CHANNEL SECONDS

#include "engine/core/Json.h"
#include "net/http/Tls.h"
#include "net/voice/VoiceClient.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

void Say(const QString& line)
{
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: quorlin-voice-peer DEPLOYMENT CHANNEL SECONDS\n");
        return 2;
    }
    QFile file(arguments[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qUtf8Printable(arguments[1]));
        return 2;
    }
    const Json deployment = Json::parse(file.readAll().toStdString());
    const QString folder = QFileInfo(arguments[1]).absolutePath();
    Tls::Trust(folder + "/" + QString::fromStdString(deployment.at("trustedCertificate").get<std::string>()));
    const Json& set = deployment.at("config").at("backendAdresses").at(1);

    VoiceClient client;
    QObject::connect(&client, &VoiceClient::joinChannelSuccess, [](const QString& channel, quint32 uid, int ms) {
        Say(QString("joined %1 as %2 in %3 ms").arg(channel).arg(uid).arg(ms));
    });
    QObject::connect(&client, &VoiceClient::userJoined,
                     [](quint32 uid, int) { Say(QString("user joined %1").arg(uid)); });
    QObject::connect(&client, &VoiceClient::userOffline, [](quint32 uid, Voice::OfflineReason reason) {
        Say(QString("user offline %1 %2").arg(uid).arg(Voice::Name(reason)));
    });
    QObject::connect(&client, &VoiceClient::warning,
                     [](int code, const QString& text) { Say(QString("warning %1 %2").arg(code).arg(text)); });
    QObject::connect(&client, &VoiceClient::error,
                     [](int code, const QString& text) { Say(QString("error %1 %2").arg(code).arg(text)); });
    QObject::connect(&client, &VoiceClient::connectionStateChanged,
                     [](Voice::ConnectionState state) { Say(Voice::Name(state)); });
    QObject::connect(
        &client, &VoiceClient::audioVolumeIndication, [](const std::vector<Voice::SpeakerLevel>& speakers, int total) {
            QStringList parts;
            for (const Voice::SpeakerLevel& level : speakers)
                parts.append(QString("%1:%2%3").arg(level.uid).arg(level.volume).arg(level.voice ? "*" : ""));
            Say(QString("levels %1 total %2").arg(parts.join(" ")).arg(total));
        });
    QObject::connect(&client, &VoiceClient::leftChannel, [&application] {
        Say("left");
        QTimer::singleShot(200, &application, &QCoreApplication::quit);
    });

    client.LoadEngine({QUrl(QString::fromStdString(deployment.at("services").at("voiceServiceURL").get<std::string>())),
                       QString::fromStdString(set.at("agoraAppID").get<std::string>())});
    client.EnableAudioVolumeIndication(250, 3, true);
    client.Join(arguments[2], false);
    QTimer::singleShot(int(arguments[3].toDouble() * 1000), &client, [&client] { client.Leave(); });
    return application.exec();
}
