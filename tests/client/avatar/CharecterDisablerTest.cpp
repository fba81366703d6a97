/*
 * Moves a dressed walker in and out of a trigger volume and counts how many of its meshes are
 * drawn. Teleporting the body and running briefly lets the volume notice the change, and the
 * meshes' rendered state shows what it did.
 */
#include "client/avatar/body/CharecterDisabler.h"
#include "client/avatar/builder/LoadAvatar.h"
#include "engine/physics/CharacterBody.h"
#include "engine/render/SkinnedMesh.h"
#include "support/SceneTest.h"

namespace {

/// A volume that hides figures, and a walker on the players' layer who carries a built avatar.
class HidingVolume : public SceneTest {
public:
    HidingVolume()
    {
        EXPECT_TRUE(LoadQml(R"(
            Node { objectName: "Volume"; z: -4
                   BoxCollider { isTrigger: true; size: Qt.vector3d(2, 4, 2) } CharecterDisabler { } }
            Node { objectName: "Walker"; GameObject.layer: 8; CharacterBody { } LoadAvatar { } })"));
        walker = Find("Walker");
        const Ref<LoadAvatar> builder = walker.Get<LoadAvatar>();
        builder->CreateAvatar(ParseJson(R"({"gender":"2","hair":"701","top":"202","bottom":"301","shoe":"500"})"));
        // The builder leaves the avatar outside the walker, so it has to be attached before the
        // volume or Drawn can find its meshes under it.
        builder->avatar.SetParent(walker);
        Step();
    }

    /// How many of the walker's meshes are drawn, and how many it has.
    std::pair<int, int> Drawn() const
    {
        // Inactive objects are included so that the total stays the same however the meshes are
        // hidden.
        const auto meshes = walker.GetAllInChildren<SkinnedMesh>(Inactive::Include);
        return {int(std::ranges::count_if(meshes, [](const Ref<SkinnedMesh>& m) { return m->Rendered(); })),
                int(meshes.size())};
    }

    void WalkTo(QVector3D place)
    {
        walker.Get<CharacterBody>()->Teleport(place);
        RunFor(0.1f);
    }

    GameObject walker;
};

TEST_F(HidingVolume, HidesWhoeverWalksInAndShowsThemOnLeavingOrWhenSwitchedOff)
{
    const int all = Drawn().second;
    // Guards against an avatar without meshes, for which every later count would match trivially.
    ASSERT_GT(all, 10);
    EXPECT_EQ(Drawn().first, all);
    WalkTo(Find("Volume").Position());
    EXPECT_EQ(Drawn().first, 0);
    WalkTo({0, 0, 0});
    EXPECT_EQ(Drawn().first, all);

    WalkTo(Find("Volume").Position());
    ASSERT_EQ(Drawn().first, 0);
    // Switched off while the walker is still inside, so no leaving event can bring the meshes
    // back.
    Find("Volume").Get<CharecterDisabler>()->SetEnabled(false);
    EXPECT_EQ(Drawn().first, all);
    EXPECT_TRUE(Find("Volume").Get<CharecterDisabler>()->meshRendererStored.empty());
}

TEST_F(HidingVolume, LeavesOtherLayersAlone)
{
    // Any layer but the players' 8 would do.
    walker.SetLayer(19);
    WalkTo(Find("Volume").Position());
    EXPECT_EQ(Drawn().first, Drawn().second);
}

} // namespace
