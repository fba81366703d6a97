#include "support/Visits.h"

#include <memory>

namespace {

constexpr int kVisitors = 10;

} // namespace

// What `scripts/run --visitors 10` shows: automated visitors sign in on their own, walk about the foyer, and a person
// who enters sees a crowd on the move.
TEST(journey, crowd)
{
    LocalServices services;
    const auto crowd = AutomatedVisitors(services, kVisitors);

    Client ada("ada", ClientDeployment(services));
    SignIn(ada, "user@quorlin.test", services.Password());
    ada.Click("BTN_Start");
    ada.WaitForScene("Foyer");
    ada.WaitUntil("the crowd in the foyer", [&] { return ada.Ask("players").size() == kVisitors + 1; });
    const QVector3D spawn = ada.Position("InstantiatePosition");
    // Each visitor sets off once its own world has loaded, which takes longer on a busy machine.
    ada.WaitUntil("the crowd to spread out", [&] {
        int away = 0;
        for (const Json& player : ada.Ask("players")) {
            const QVector3D at(player["position"][0], player["position"][1], player["position"][2]);
            away += at.distanceToPoint(spawn) > 2 ? 1 : 0;
        }
        return away >= kVisitors - 2;
    });
    ada.Ask("frameTimes", {{"reset", true}});
    ada.WaitFrames(120);
    const Json frames = ada.Ask("frameTimes");
    std::cout << "ada's frames with " << kVisitors << " visitors about: " << frames.dump()
              << ", draw calls: " << ada.Ask("drawCalls").dump() << std::endl;
    ada.Picture("crowd");

    // The crowd has left the spawn point, each its own way, and stayed in the room (30 by 26 metres).
    int away = 0;
    float lowestHeading = 360;
    float highestHeading = -360;
    const Json players = ada.Ask("players");
    for (const Json& player : players) {
        const QVector3D at(player["position"][0], player["position"][1], player["position"][2]);
        SCOPED_TRACE(player.dump());
        EXPECT_LT(std::abs(at.x()), 15.0f);
        EXPECT_LT(std::abs(at.z()), 13.0f);
        if (at.distanceToPoint(spawn) > 2) {
            ++away;
            lowestHeading = std::min(lowestHeading, float(player["heading"]));
            highestHeading = std::max(highestHeading, float(player["heading"]));
        }
    }
    EXPECT_GE(away, kVisitors - 2);
    EXPECT_GT(highestHeading - lowestHeading, 90);
}
