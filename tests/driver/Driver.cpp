/*
 * Runs the client under the orders of a journey that talks to it over a local socket. Constructing
 * a Command stores its handler in a shared map; Command::Run looks it up by name, and Answer turns
 * the outcome into a "result" or an "error" reply. Attach is handed to RunClient and puts the fake
 * device and keyring in place before it connects, so handlers can count on them.
 */
#include "app/Application.h"
#include "driver/Command.h"
#include "support/FakeMachine.h"

#include <QCoreApplication>
#include <QLocalSocket>

namespace {

std::map<QString, Command::Handler>& Handlers()
{
    // Being local, the map is built on first use, so Command objects in other files can register
    // in whatever order static initialisation takes.
    static std::map<QString, Command::Handler> handlers;
    return handlers;
}

Json Answer(const Json& request)
{
    try {
        return {{"result", Command::Run(TextOf(request, "command"), Member(request, "arguments"))}};
    } catch (const std::exception& failure) {
        return {{"error", failure.what()}};
    }
}

/// Obeys the journey that started this process: one JSON line in, one out.
void Attach()
{
    Device::Install(std::make_unique<FakeDevice>());
    Credentials::Install(std::make_unique<FakeKeyring>());

    auto* journey = new QLocalSocket(qApp);
    QObject::connect(journey, &QLocalSocket::readyRead, journey, [journey] {
        // One signal may bring several lines, and an unfinished line stays buffered until its
        // newline arrives.
        while (journey->canReadLine()) {
            journey->write(Serialise(Answer(ParseJson(journey->readLine()))).toUtf8() + '\n');
            journey->flush();
        }
    });
    journey->connectToServer(qEnvironmentVariable("QUORLIN_DRIVER"));
}

} // namespace

Command::Command(const QString& name, Handler handler)
{
    Handlers()[name] = std::move(handler);
}

Json Command::Run(const QString& name, const Json& arguments)
{
    if (!Handlers().contains(name))
        throw std::runtime_error("there is no such command");
    return Handlers()[name](arguments);
}

int main(int argc, char** argv)
{
    return RunClient(argc, argv, Attach);
}
