#pragma once

#include "net/rooms/RoomClient.h"
#include "services/rooms/RoomService.h"
#include "support/Certificate.h"
#include "support/SceneTest.h"

/// A room client that writes down what it hears, one line per callback.
struct Listener {
    explicit Listener(RoomClient& client);

    /// The lines heard since the last call.
    QStringList Take() { return std::exchange(heard, {}); }
    bool Heard(const QString& line) const { return heard.contains(line); }

    RoomClient& client;
    QStringList heard;
};

/// The real room service on loopback, on its own thread, with clients in this process: the process's own
/// connection and as many bare ones as a test wants.
class RoomsTest : public SceneTest {
public:
    RoomsTest();
    ~RoomsTest() override;

    RoomSettings Settings(const QString& nickname) const;
    /// A bare client, connected.
    RoomClient& AddClient(const QString& nickname);
    Listener& Hear(RoomClient& client);
    void Connect(RoomClient& client, const QString& nickname);
    /// Joins or creates, and waits until in the room.
    void Enter(RoomClient& client, const QString& room, int limit = 0);
    /// Steps frames until `line` has been heard by `listener`.
    [[nodiscard]] bool Hears(Listener& listener, const QString& line);

    QString certificate;
    QString key;
    RoomService service;
    std::vector<std::unique_ptr<RoomClient>> clients;
    std::vector<std::unique_ptr<Listener>> listeners;
};
