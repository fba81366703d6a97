/*
 * Drives a WebSocket against a local TLS server and checks what it reports: verification of the
 * server, the message limit in both directions, and addresses that it cannot use. The fixture's
 * lists fill only while the tests step frames, so each test steps or waits before it reads them.
 */
#include "net/socket/WebSocket.h"
#include "support/ChannelServer.h"
#include "support/SceneTest.h"

/// A socket to a local TLS server, with what it reported.
class Socket : public SceneTest {
public:
    // The handlers are connected before Connect, so no report is missed. A second call replaces
    // the socket but keeps the lists as they are.
    void Open(const QString& address)
    {
        socket = std::make_unique<WebSocket>(QUrl(address));
        QObject::connect(socket.get(), &WebSocket::stateChanged,
                         [this](WebSocket::State, WebSocket::State next) { states.push_back(next); });
        QObject::connect(socket.get(), &WebSocket::messageReceived, [this](const QString& text) { messages << text; });
        QObject::connect(socket.get(), &WebSocket::errorReceived, [this](const QString& text) { errors << text; });
        socket->Connect();
    }

    // Looks at the latest state only; a state already passed through has to be sought in the list.
    [[nodiscard]] bool Reached(WebSocket::State state)
    {
        return StepUntil([&] { return !states.empty() && states.back() == state; });
    }

    ChannelServer server;
    std::unique_ptr<WebSocket> socket;
    std::vector<WebSocket::State> states;
    QStringList messages;
    QStringList errors;
};

TEST_F(Socket, RefusesAServerItCannotVerify)
{
    Open(server.Address());
    ASSERT_TRUE(Reached(WebSocket::State::Disconnected));
    EXPECT_EQ(std::count(states.begin(), states.end(), WebSocket::State::Connected), 0);
    EXPECT_FALSE(errors.isEmpty());
}

TEST_F(Socket, ReportsOnlyAtTheNextFrameAndKeepsToTheLimitBothWays)
{
    // Without this deployment the same server is refused, as the test above shows.
    Deploy(server.Deployment());
    Open(server.Address());
    EXPECT_TRUE(states.empty());
    ASSERT_TRUE(Reached(WebSocket::State::Connected));
    EXPECT_EQ(states.front(), WebSocket::State::Connecting);

    // One character over the limit fails at once by the return value, while the error arrives with
    // the next step.
    EXPECT_FALSE(socket->Send(QString(WebSocket::kMessageLimit + 1, 'a')));
    EXPECT_TRUE(errors.isEmpty());
    Step();
    EXPECT_EQ(errors.size(), 1);
    ASSERT_TRUE(socket->Send(QString(WebSocket::kMessageLimit, 'b')));
    ASSERT_TRUE(StepUntil([&] { return server.received.size() == 1; }));
    EXPECT_EQ(server.received[0].size(), WebSocket::kMessageLimit);

    server.Send(QString(WebSocket::kMessageLimit + 1, 'c'));
    server.Send("after");
    // Either outcome is accepted, the later message arriving or the connection ending, as long as
    // the oversized text is not delivered.
    ASSERT_TRUE(StepUntil([&] { return !messages.isEmpty() || states.back() == WebSocket::State::Disconnected; }));
    EXPECT_THAT(messages, testing::Not(testing::Contains(testing::SizeIs(WebSocket::kMessageLimit + 1))));
}

TEST_F(Socket, AnUnusableAddressIsInvalidAndNeverConnects)
{
    for (const QString address : {"", "https://127.0.0.1/", "wss://"}) {
        SCOPED_TRACE(address.toStdString());
        // Open appends to the list, so without this the second address would be compared with two
        // entries.
        states.clear();
        Open(address);
        Step();
        EXPECT_EQ(states, std::vector({WebSocket::State::Invalid}));
        EXPECT_FALSE(socket->Send("x"));
    }
}
