/*
 * Runs characters in a small loaded scene and follows them from being spawned through building,
 * resetting, walking, posing and sitting. The manager creates the character objects first and
 * their avatars arrive later through the scene's routine queue. Most tests therefore step until
 * AllBuilt holds before they use an avatar or animator. The last test works on one character's
 * builder directly, with a thinned catalogue.
 */
#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "client/avatar/npc/LoadAvatarNPC.h"
#include "client/avatar/npc/NPCManager.h"
#include "client/avatar/npc/NPCPlayerController.h"
#include "client/world/seats/SeatObjScript.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "support/SceneTest.h"

namespace {

/// A floor with a wall on it, the scene's routine queue, a chair, and a manager of three standing characters.
class Characters : public SceneTest {
public:
    Characters()
    {
        // A constructor cannot use the ASSERT macros, so a failed load is only recorded here.
        // Depth changes sign between this text and the positions read in the tests: the wall at z
        // -3 is met at z 3.
        EXPECT_TRUE(LoadQml(R"(
Node { objectName: 'Floor'; y: -0.5; BoxCollider { size: Qt.vector3d(30, 1, 30) } }
Node { objectName: 'Wall'; y: 1; z: -3; BoxCollider { size: Qt.vector3d(8, 2, 0.4) } }
Node { objectName: 'Queue'; CoroutineQueueActive { } }
Node {
    objectName: 'Chair'; x: 4; z: 2
    GameObject.layer: 9
    BoxCollider { isTrigger: true; size: Qt.vector3d(0.5, 1.2, 0.5) }
    SeatObjScript { }
}
Node {
    objectName: 'Spot'; x: 2
    NPCManager {
        npcList: [
            NPCAttributes { name: "Deniz"; gender: 2 },
            NPCAttributes { name: "Can" },
            NPCAttributes { name: "Mert"; gender: 1 }
        ]
    }
}
)"));
        Step();
        manager = FindComponent<NPCManager>();
    }

    // Characters are found by the name from the manager's list with "NPC_" in front. The lookup is
    // made afresh on each call, so after a reset it gives the new object.
    Ref<NPCPlayerController> Character(const QString& name) const
    {
        return Find("NPC_" + name).Get<NPCPlayerController>();
    }

    // A character counts as built once its controller holds an avatar. An empty list would count
    // as built too, so the first test checks the number of characters.
    bool AllBuilt() const
    {
        for (const GameObject& character : manager->npcSpawnerList) {
            if (!character.Get<NPCPlayerController>()->avatar)
                return false;
        }
        return true;
    }

    Ref<NPCManager> manager;
};

TEST_F(Characters, StandAlongTheManagersDepthAndAreBuiltOneByOneAfterTheQueuesPause)
{
    ASSERT_EQ(manager->npcSpawnerList.size(), 3u);
    const QVector3D spot = Find("Spot").Position();
    for (int k = 0; k < 3; ++k)
        EXPECT_LT(manager->npcSpawnerList[std::size_t(k)].Position().distanceToPoint(spot + QVector3D(0, 0, float(k))),
                  1e-4f);
    // The characters already exist here, but after one and a half seconds the queue must not have
    // built the first avatar yet.
    RunFor(1.5f);
    EXPECT_FALSE(Character("Deniz")->avatar);
    ASSERT_TRUE(StepUntil([&] { return AllBuilt(); }));
    // A record without a gender dresses as a man.
    EXPECT_EQ(Character("Can")->loadAvatar->avatarSettings.gender, "1");
    EXPECT_EQ(Character("Deniz")->loadAvatar->avatarSettings.gender, "2");
    // The avatar hangs under its character, so moving the character moves the figure.
    EXPECT_EQ(Character("Can")->avatar.Parent(), Character("Can")->Object());
    EXPECT_TRUE(manager->areAllNPCsCreated);
}

TEST_F(Characters, AResetMakesThemAgainWithNewLooks)
{
    ASSERT_TRUE(StepUntil([&] { return AllBuilt(); }));
    const QString before = Serialise(Character("Mert")->loadAvatar->avatarSettings.ToJson());
    // This handle is kept to see the old object go: after the reset and one step it must no longer
    // refer to anything.
    const GameObject old = Find("NPC_Mert");
    manager->ResetNPCs();
    Step();
    EXPECT_FALSE(old);
    ASSERT_TRUE(StepUntil([&] { return AllBuilt(); }));
    EXPECT_NE(Serialise(Character("Mert")->loadAvatar->avatarSettings.ToJson()), before);
}

TEST_F(Characters, WalkRoundAWallToWhereTheyAreSent)
{
    ASSERT_TRUE(StepUntil([&] { return AllBuilt(); }));
    const Ref<NPCPlayerController> can = Character("Can");
    // From the origin to z 6 the straight line goes through the middle of the wall, so the way has
    // to lead round one of its ends.
    can->Object().SetPosition({0, 0, 0});
    const QVector3D goal(0, 0, 6);
    ASSERT_TRUE(can->agent->SetDestination(goal));
    float fastest = 0;
    bool throughWall = false;
    // The position and speed are sampled on every step, because the end state alone would not show
    // a walk through the wall. Losing the path is the sign of arrival.
    ASSERT_TRUE(StepUntil([&] {
        const QVector3D at = can->Object().Position();
        // The wall spans x -4 to 4 at z 3 (-3 in the scene's own space), 0.4 thick.
        throughWall |= std::abs(at.x()) < 4 && std::abs(at.z() - 3) < 0.2f;
        fastest = std::max(fastest, can->agent->Velocity().length());
        return !can->agent->HasPath();
    }));
    EXPECT_FALSE(throughWall);
    EXPECT_LT(can->Object().Position().distanceToPoint(goal), 0.2f);
    // The speed has to reach about 1 and must not exceed it by more than 0.05.
    EXPECT_NEAR(fastest, 1.0f, 0.05f);
}

TEST_F(Characters, PoseTimersWaitForTheAvatar)
{
    const Ref<NPCPlayerController> deniz = Character("Deniz");
    ASSERT_FALSE(deniz->animator);
    // Called while there is no animator. The request must neither fail nor log a pose, and the
    // pose has to follow by itself once the avatar is there, since nothing calls this a second
    // time.
    deniz->RandomStandingTopAnimation();
    Step();
    EXPECT_FALSE(Logged().join('\n').contains("StandingTopAnimation: "));
    ASSERT_TRUE(StepUntil([&] { return Logged().join('\n').contains("StandingTopAnimation: "); }));
    EXPECT_TRUE(deniz->animator);
}

TEST_F(Characters, IdleAfterFiveStillSecondsAndPoseLater)
{
    ASSERT_TRUE(StepUntil([&] { return AllBuilt(); }));
    const Ref<NPCPlayerController> mert = Character("Mert");
    RunFor(NPCPlayerController::kIdleAfterSeconds + 0.5f);
    EXPECT_TRUE(mert->isIdle);
    RunFor(81);
    EXPECT_TRUE(Logged().join('\n').contains("StandingBottomAnimation: "));
}

TEST_F(Characters, SittingTakesTheSeatAndStandingUpClearsItsPose)
{
    ASSERT_TRUE(StepUntil([&] { return AllBuilt(); }));
    const Ref<NPCPlayerController> can = Character("Can");
    const Ref<SeatObjScript> chair = Find("Chair").Get<SeatObjScript>();
    // The seat names the animator flag that sitting turns on and standing up turns off.
    chair->SeatAnim = "Sit";
    can->sitBotPlayer(chair->Object());
    EXPECT_TRUE(can->animator->GetBool("Sit"));
    EXPECT_LT(can->Object().Position().distanceToPoint(chair->Object().Position()), 1e-4f);
    // The seat's own check, which knows only players, keeps it taken while a character sits.
    RunFor(SeatObjScript::kRecheckSeconds + 0.5f);
    EXPECT_TRUE(chair->isFull);
    can->standupBotPlayer();
    EXPECT_FALSE(can->animator->GetBool("Sit"));
    EXPECT_FALSE(chair->isFull);
    EXPECT_FALSE(chair->sittingCharacter);
    // A character who has stood up needs a working agent to be sent anywhere.
    EXPECT_TRUE(can->agent->Enabled());
}

TEST_F(Characters, AnEmptyCatalogueListGivesNothingOfItsKind)
{
    // A copy, so that emptying lists here does not reach the shared catalogue other characters
    // dress from.
    AvatarCustomizationElementsScriptableObject sparse = AvatarCustomizationElementsScriptableObject::Female();
    sparse.elements.beards.clear();
    sparse.elements.glasses.clear();
    sparse.elements.mouthShape.clear();
    LoadAvatarNPC& builder = *Character("Deniz")->loadAvatar;
    // A fresh record keeps earlier choices from passing for the results of this run.
    builder.avatarSettings = AvatarSettings();
    builder.femaleCustomizationElements = &sparse;
    builder.SetGender(AvatarCustomizationUIManager::FEMALE);
    builder.SetAvatarSettings();
    const AvatarSettings& s = builder.avatarSettings;
    EXPECT_TRUE(s.beard.isEmpty());
    // With no beard to choose, its colour is never set either and stays null.
    EXPECT_TRUE(s.beardColor.isNull());
    EXPECT_TRUE(s.glasses.isEmpty());
    EXPECT_TRUE(s.mouthShape.isEmpty());
    EXPECT_FALSE(s.hair.isEmpty());
    EXPECT_FALSE(s.top.isEmpty());
    EXPECT_EQ(s.gender, "2");
    // The builder only points at the catalogue, and the local copy ends with this test body while
    // the scene lives on in the fixture.
    builder.femaleCustomizationElements = &AvatarCustomizationElementsScriptableObject::Female();
}

} // namespace
