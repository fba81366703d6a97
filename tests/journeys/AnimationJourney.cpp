/*
 * Poses four front figures through a series of animation parameters and takes a picture after
 * almost every step, on a client with the offline deployment. Pose sends one request per figure
 * and then lets frames pass, so a picture shows the figures some way into their motion. Later
 * steps build on the parameters set by earlier ones, so their order matters. Only the detail
 * levels are asserted; the poses go into the pictures.
 */
#include "support/Client.h"

namespace {

const char* const kFigures[] = {"Walker", "Sitter", "Waver", "Dancer"};

/// Puts the four front figures into the given parameters, one set each, and waits for the poses to settle.
void Pose(Client& client, const std::vector<Json>& parameters, int frames = 45)
{
    // Sets pair with figures by position, so a call may pass at most four.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        client.Ask("animate", {{"path", kFigures[i]}, {"set", parameters[i]}});
    client.WaitFrames(frames);
}

} // namespace

TEST(journey, animation)
{
    Client ada("ada", OfflineDeployment());
    ada.Ask("loadScene", {{"name", "AnimationStage"}});
    ada.WaitForScene("AnimationStage");
    ada.WaitFrames(90);
    ada.Picture("stage");
    EXPECT_EQ(ada.Ask("lodLevel", {{"path", "Walker"}}), 0);
    EXPECT_EQ(ada.Ask("lodLevel", {{"path", "Near"}}), 1);
    EXPECT_EQ(ada.Ask("lodLevel", {{"path", "Middle"}}), 2);
    EXPECT_EQ(ada.Ask("lodLevel", {{"path", "Far"}}), 3);

    Pose(ada, {{{"Speed", 1}}, {{"Sit", false}}, {{"Speed", -0.5}}, {{"Dance_HandsUp", false}, {"TurningSpeed", 1}}});
    ada.Picture("run-stand-back-turn");

    // Speed and TurningSpeed return to 0 just for the figures that were given another value in the
    // step before; the Sitter had none.
    Pose(ada,
         {{{"Speed", 0}, {"StandingBottom", 1}, {"StandingTop", 1}},
          {{"StandingBottom", 2}, {"StandingTop", 2}},
          {{"Speed", 0}, {"StandingBottom", 3}, {"StandingTop", 3}},
          {{"TurningSpeed", 0}, {"StandingBottom", 4}, {"StandingTop", 4}}},
         80);
    ada.Picture("standing-poses-1-4");
    Pose(ada,
         {{{"StandingBottom", 5}, {"StandingTop", 5}},
          {{"StandingBottom", 6}, {"StandingTop", 6}},
          {{"StandingBottom", 0}, {"StandingTop", 0}, {"Clap", nullptr}},
          {{"StandingBottom", 0}, {"StandingTop", 0}, {"HandUp", nullptr}}},
         80);
    ada.Picture("standing-poses-5-6-clap-handup");

    Pose(ada,
         {{{"StandingBottom", 0}, {"StandingTop", 0}, {"PointOut1", nullptr}},
          {{"StandingBottom", 0}, {"StandingTop", 0}, {"PointOut2", nullptr}},
          {{"PointOut3", nullptr}},
          {{"Wave", nullptr}}},
         50);
    ada.Picture("point-out-wave");

    Pose(ada,
         {{{"Like", nullptr}}, {{"Love", nullptr}}, {{"Laugh", nullptr}}, {{"Surprised", nullptr}, {"Talking", true}}},
         40);
    ada.Picture("like-love-laugh-surprised");

    Pose(ada,
         {{{"Sit", true}, {"SittingBottom", 1}, {"SittingTop", 1}},
          {{"Sit", true}, {"SittingBottom", 2}, {"SittingTop", 2}},
          {{"Sit", true}, {"SittingBottom", 3}},
          {{"Sit", true}, {"SittingBottom", 4}}},
         120);
    ada.Picture("sitting-poses-1-4");
    // SittingTop goes back to 0 for the two figures that had it set; the other two get a gesture
    // instead.
    Pose(ada,
         {{{"SittingBottom", 5}, {"SittingTop", 0}},
          {{"SittingBottom", 6}, {"SittingTop", 0}},
          {{"SittingBottom", 7}, {"Wave", nullptr}},
          {{"SittingBottom", 8}, {"Clap", nullptr}}},
         60);
    ada.Picture("sitting-poses-5-8");

    Pose(ada,
         {{{"Sit", false}, {"SittingBottom", 0}, {"Dance_Twist", true}},
          {{"Sit", false}, {"SittingBottom", 0}, {"Dance_YMCA", nullptr}},
          {{"Sit", false}, {"SittingBottom", 0}, {"Dance_Twist2", nullptr}},
          {{"Sit", false}, {"SittingBottom", 0}, {"Dance_MessAround", nullptr}}},
         150);
    ada.Picture("dances");
    // Dance_Twist was switched on with true, so it is switched off here before the squat.
    Pose(ada, {{{"Dance_Twist", false}, {"SquatGym", nullptr}}, {{"Speed", 0.3}}, {{"Speed", 0.3}}, {{"Speed", 0.3}}},
         20);
    // The empty set leaves the Walker to its squat, which is 110 frames old (20 + 90) at the
    // picture.
    Pose(ada, {{}, {{"Speed", 0}, {"PushUpGym", nullptr}}, {{"Speed", 0}, {"Dance_HandsUp", true}}, {{"Speed", 0}}},
         90);
    ada.Picture("squat-pushup-handsup");

    // From the side a stride, a squat and a push-up read best.
    for (const char* figure : kFigures)
        ada.Ask("turn", {{"path", figure}, {"degrees", 90}});
    // Two empty sets keep the squat and the push-up going while the other figures walk and run.
    Pose(ada, {{}, {}, {{"Dance_HandsUp", false}, {"Speed", 0.5}}, {{"Speed", 1}}}, 60);
    ada.Picture("side-squat-pushup-walk-run");
    ada.Quit();
}
