/*
 * Builds avatars from JSON descriptions and inspects the body that results: its slots, skin parts,
 * colours, head weights, levels of detail and merged meshes. The fixture has one builder, whose
 * record stays between builds, so a test may build several times and see what carries over. A
 * custom build is dressed at once, but its levels of detail are set up a little later, and tests
 * that need them run the scene for a quarter of a second first.
 */
#include "client/avatar/builder/LoadAvatar.h"
#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/elements/AvatarElement.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMesh.h"
#include "support/SceneTest.h"

namespace {

using Part = AvatarArt::Part;

/// A scene with the avatar builder in it.
class Building : public SceneTest {
public:
    Building()
    {
        EXPECT_TRUE(LoadQml("Node { objectName: 'Builder'; LoadAvatar { } }"));
        builder = FindComponent<LoadAvatar>();
    }

    // A complete male record with the given keys replaced. Stockings and accessory are empty on
    // purpose, which leaves six filled wearable slots, the number the level tests count on.
    Json Description(Json changes = Json::object()) const
    {
        Json description = ParseJson(R"({"gender":"1","headShape":"1003","browShape":"1106","eyeShape":"1210",
            "noseShape":"1314","mouthShape":"1417","hair":"700","beard":"100","top":"201","bottom":"300",
            "stocking":"","shoe":"500","accesory":"","glasses":"801","skinColor":"D39B72","browColor":"2B1D16",
            "irisColor":"4B7A9A","mouthColor":"B0505A","hairColor":"5A3825","beardColor":"5A3825",
            "topColor":"3F6FB5","bottomColor":"2D3436","stockingColor":"","shoeColor":"D9653B/F2F0EA",
            "accessoryColor":"","glassesColor":"2D3436","avatarLOD":"","uniqueid":"","dynamicItems":{}})");
        description.update(changes);
        return description;
    }

    // Read through the builder on each call, so after another build it gives the body the builder
    // holds then. A reference kept from before does not follow.
    AvatarBodySettings& Body() const { return *builder->avatarBodySettings; }
    static QColor Colour(GameObject model, int slot = 0) { return Mesh(model).Color("_MainColor", slot); }

    Ref<LoadAvatar> builder;
};

TEST_F(Building, DressesTheBodyOfTheDescription)
{
    builder->CreateAvatar(Description());
    ASSERT_TRUE(builder->avatar);
    // The avatar is not placed under its builder; whoever asked for it attaches it where it
    // belongs.
    EXPECT_FALSE(builder->avatar.Parent().Get<LoadAvatar>());
    EXPECT_EQ(builder->avatar.Position(), QVector3D());
    AvatarBodySettings& body = Body();
    EXPECT_EQ(body.Gender(), AvatarCustomizationUIManager::MALE);

    // The names are those of the catalogue entries with the described ids, so top 201 is the
    // second top, the sweater, and hair 700 is the first hair.
    const struct {
        GameObject slot;
        const char* name;
    } placed[] = {{body.hairSlot, "Short"},      {body.beardSlot, "Full"},    {body.topSlot, "Sweater"},
                  {body.bottomSlot, "Trousers"}, {body.shoeSlot, "Sneakers"}, {body.glassesSlot, "Square"}};
    for (const auto& s : placed) {
        ASSERT_TRUE(s.slot) << s.name;
        EXPECT_EQ(s.slot.Name(), s.name);
        EXPECT_EQ(s.slot.Tag(), "AvatarElement");
        EXPECT_EQ(s.slot.Parent(), builder->avatar);
        // Every mesh follows the body's own skeleton.
        for (const auto& mesh : s.slot.Get<AvatarElement>()->meshRenderers)
            EXPECT_EQ(mesh->Bone(0).Parent(), body.armature) << s.name;
    }
    // An empty text in the record means no item, and the slot stays empty without stopping the
    // build.
    EXPECT_FALSE(body.stockingsSlot);
    EXPECT_FALSE(body.accesorySlot);

    // The sweater covers the torso and arms, the trousers the hips and legs, the shoes the feet.
    for (const Part part :
         {Part::Torso, Part::Shoulder, Part::UpperArm, Part::LowArm, Part::Hips, Part::Legs, Part::Feet})
        EXPECT_FALSE(body.PartActive(part)) << AvatarArt::PartName(part).toStdString();
    for (const Part part : {Part::Head, Part::Hands, Part::LowNeck, Part::Ankle})
        EXPECT_TRUE(body.PartActive(part)) << AvatarArt::PartName(part).toStdString();

    // Skin on every part at every level, the lips and brows on every head, the irises on the two finer ones.
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(Colour(body.PartMesh(Part::Hands, level)->Object()), QColor(0xD3, 0x9B, 0x72));
        EXPECT_EQ(Colour(body.PartMesh(Part::Head, level)->Object(), AvatarArt::HeadLips), QColor(0xB0, 0x50, 0x5A));
        EXPECT_EQ(Colour(body.PartMesh(Part::Head, level)->Object(), AvatarArt::HeadBrows), QColor(0x2B, 0x1D, 0x16));
        // The comparison itself is the value tested: it must be true for levels 0 and 1 and false
        // for the coarsest head, which has no iris colour to show.
        EXPECT_EQ(Colour(body.PartMesh(Part::Head, level)->Object(), AvatarArt::HeadIris) == QColor(0x4B, 0x7A, 0x9A),
                  level < 2);
    }
    // A shoe colour of two halves goes to two material slots, the part before the slash to slot 0
    // and the part after it to slot 1.
    const std::vector<GameObject> shoes = body.shoeSlot.Children();
    EXPECT_EQ(Colour(shoes.front()), QColor(0xD9, 0x65, 0x3B));
    EXPECT_EQ(Colour(shoes.front(), 1), QColor(0xF2, 0xF0, 0xEA));

    // Head values: the face at full weight on a male head, one shape of each part, on the two finer heads.
    for (int level = 0; level < 2; ++level) {
        const Ref<SkinnedMesh> head = body.PartMesh(Part::Head, level);
        // The last two digits of a head value are the blend shape, so 1003 sets shape 3. Shape 2
        // stays at 0 because only one face applies at a time.
        EXPECT_EQ(head->BlendShapeWeight(3), 100);
        EXPECT_EQ(head->BlendShapeWeight(2), 0);
        // These come from 1106, 1210, 1314 and 1417 in the same way.
        for (const int shape : {6, 10, 14, 17})
            EXPECT_EQ(head->BlendShapeWeight(shape), 100) << shape;
    }
    // The beard follows the face and the mouth.
    const Ref<SkinnedMesh> beard = body.beardSlot.Children().front().Get<SkinnedMesh>();
    // The beard mesh uses the same shape numbers as the head. If it were left out, it would not
    // fit a changed jaw or mouth.
    EXPECT_EQ(beard->BlendShapeWeight(3), 100);
    EXPECT_EQ(beard->BlendShapeWeight(17), 100);
}

TEST_F(Building, AFemaleFaceAndNoseTakeSixtyAndAFaceOfZeroSetsNone)
{
    // The gender is a JSON number here and must work like the text. The beard is taken out because
    // the female catalogue has none and the id would name nothing.
    builder->CreateAvatar(Description({{"gender", 2}, {"headShape", "1002"}, {"noseShape", "1315"}, {"beard", ""}}));
    const Ref<SkinnedMesh> head = Body().headRenderer;
    EXPECT_EQ(Body().Gender(), AvatarCustomizationUIManager::FEMALE);
    EXPECT_EQ(head->BlendShapeWeight(2), 60);
    EXPECT_EQ(head->BlendShapeWeight(15), 60);
    // Zero is no face of its own: it puts the four face shapes back to 0.
    Body().ChangeHeadShape(0, AvatarCustomizationUIManager::FEMALE);
    for (const int shape : {1, 2, 3, 4})
        EXPECT_EQ(head->BlendShapeWeight(shape), 0);
    // The description had eye shape 10 from 1210, so choosing 11 has to clear it. Eyes take the
    // full 100 on a female head, unlike the face and nose.
    Body().ChangeEyeShape(11, AvatarCustomizationUIManager::FEMALE);
    EXPECT_EQ(head->BlendShapeWeight(11), 100);
    EXPECT_EQ(head->BlendShapeWeight(10), 0);
}

TEST_F(Building, SkipsWhatItCannotReadAndBuildsTheRest)
{
    // Each case spoils one item in its own way: a text that is no number, an id past the end of
    // its list, an id outside the lists, a head value that is no number, and a male beard on a
    // female.
    const struct {
        Json changes;
        const char* logged;
    } cases[] = {
        {{{"hair", "abc"}}, "is not a number"},
        {{{"top", "250"}}, "larger than the total number"},
        {{{"bottom", "-400"}}, "names nothing"},
        {{{"headShape", "round"}}, "is not a number"},
        {{{"beard", "100"}, {"gender", "2"}}, "names nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changes.dump());
        builder->CreateAvatar(Description(c.changes));
        ASSERT_TRUE(builder->avatar);
        // Shoes and glasses come after most of the spoiled items in the record, and finding them
        // shows that one bad entry costs only itself.
        EXPECT_TRUE(Body().shoeSlot) << "the build went on past the bad item";
        EXPECT_TRUE(Body().glassesSlot);
        EXPECT_TRUE(Logged().filter(c.logged).size() > 0);
        // Destroyed and stepped so that the next case does not run beside the figure of this one.
        builder->avatar.Destroy();
        Step();
    }
    // A top past the end of its list takes the first.
    builder->CreateAvatar(Description({{"top", "250"}}));
    EXPECT_EQ(Body().topSlot.Name(), "T-shirt");
    // A description that is no object leaves the record as it was, and the build goes on from it.
    builder->CreateAvatar(ParseJson("[1, 2]"));
    ASSERT_TRUE(builder->avatar);
    EXPECT_EQ(Body().topSlot.Name(), "T-shirt");
}

TEST_F(Building, SetsUpTheLevelsOfDetailShortlyAfterABuild)
{
    builder->CreateAvatar(Description());
    AvatarBodySettings& body = Body();
    // Directly after the build the group is still empty. Code that reads the levels has to wait
    // for this flag.
    EXPECT_FALSE(body.lodSetted);
    EXPECT_TRUE(body.lodGroup->Levels().empty());
    RunFor(0.25f);
    ASSERT_TRUE(body.lodSetted);
    const auto& levels = body.lodGroup->Levels();
    ASSERT_EQ(levels.size(), 4u);
    // Shares of the screen height, falling from level to level. The first three show meshes and
    // the fourth shows the flat picture.
    const float thresholds[] = {0.35f, 0.25f, 0.05f, 0.03f};
    for (int level = 0; level < 4; ++level)
        EXPECT_FLOAT_EQ(levels[std::size_t(level)].screenHeight, thresholds[level]);
    for (int level = 0; level < 3; ++level) {
        // All eleven parts are listed, even the seven that the clothes have switched off, so the
        // count does not depend on what is worn.
        const auto& shown = levels[std::size_t(level)].renderers;
        // Eleven parts, the shoulders included, then one mesh of each of the six filled slots.
        EXPECT_EQ(shown.size(), 11u + 6u);
        EXPECT_NE(std::ranges::find(shown, body.PartMesh(Part::Shoulder, level)->Object()), shown.end());
        // A wearable's children stand in level order, so the child at index 1 belongs to level 1.
        EXPECT_NE(std::ranges::find(shown, body.hairSlot.Children()[std::size_t(level)]), shown.end());
    }
    EXPECT_EQ(levels[3].renderers, std::vector<GameObject>{body.billboard});

    // The two variants below change the thresholds of the existing levels, so the last one called
    // decides.
    body.UpdateSpriteLODGroup();
    EXPECT_FLOAT_EQ(body.lodGroup->Levels()[0].screenHeight, 0.99f);
    EXPECT_FLOAT_EQ(body.lodGroup->Levels()[3].screenHeight, 0.001f);
    body.UpdateAnnouncerLODGroup();
    EXPECT_FLOAT_EQ(body.lodGroup->Levels()[0].screenHeight, 0.004f);
    EXPECT_FLOAT_EQ(body.lodGroup->Levels()[2].screenHeight, 0.002f);
}

TEST_F(Building, MergesTheShownBodyBelowTheHeadIntoOneMeshALevel)
{
    builder->CreateAvatar(Description());
    RunFor(0.25f);
    AvatarBodySettings& body = Body();
    // The levels have to be updated after the merge, since the lists made earlier name the
    // separate parts.
    body.MergeStaticParts();
    body.UpdateLODGroup();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const GameObject together = body.MergedParts(level);
        ASSERT_TRUE(together);
        std::size_t vertices = 0;
        std::size_t kept = 0;
        for (int p = 0; p < AvatarArt::kPartCount; ++p) {
            const auto part = Part(p);
            const Ref<SkinnedMesh> mesh = body.PartMesh(part, level);
            // PartActive tells whether a wearable covers the part and stays true after merging,
            // although the part's own object is switched off. Here hands, low neck and ankles are
            // merged, and the head with the seven covered parts is kept.
            if (part != Part::Head && body.PartActive(part)) {
                vertices += mesh->Data()->vertices.size();
                EXPECT_FALSE(mesh->Object().ActiveSelf()) << AvatarArt::PartName(part).toStdString();
            } else {
                ++kept;
            }
        }
        // The merged mesh must hold exactly the vertices of its parts, so none are lost and no
        // covered part slips in.
        EXPECT_EQ(together.Get<SkinnedMesh>()->Data()->vertices.size(), vertices);
        EXPECT_EQ(Colour(together), Colour(body.PartMesh(Part::Torso, level)->Object())) << "in the skin's colour";
        // The merged body, the head and whatever a wearable hides, then the six filled slots.
        const auto& shown = body.lodGroup->Levels()[std::size_t(level)].renderers;
        // With this description that is 1 + 8 + 6, or 15 objects, where the unmerged levels had
        // 17.
        EXPECT_EQ(shown.size(), 1u + kept + 6u);
        EXPECT_EQ(shown.front(), together);
    }
}

TEST_F(Building, BuildsPremadeAvatarsByTheirIndex)
{
    // For a premade avatar the "uniqueid" text is the index that selects the figure.
    builder->CreatePremadeAvatar(Description({{"uniqueid", "1"}}));
    ASSERT_TRUE(builder->avatar);
    EXPECT_EQ(builder->avatar.Name(), "PremadeAvatarGuide");
    EXPECT_TRUE(Body().premade);
    // Set without running the scene first, unlike after a custom build.
    EXPECT_TRUE(Body().lodSetted);
    EXPECT_TRUE(Body().glassesSlot);
    EXPECT_TRUE(Logged().filter("Avatar is Unique").size() == 1);
    // The pattern is tied to the end of the line so that an id such as 10 does not match.
    EXPECT_TRUE(Logged().filter(QRegularExpression("Unique ID: 1$")).size() == 1);
    // A premade head keeps its weights.
    const float weight = Body().PartMesh(Part::Head, 0)->BlendShapeWeight(2);
    EXPECT_EQ(weight, 100);
    // On a custom head this would clear shape 2 and set shape 3; here the call must change
    // nothing.
    Body().ChangeHeadShape(3, AvatarCustomizationUIManager::MALE);
    EXPECT_EQ(Body().PartMesh(Part::Head, 0)->BlendShapeWeight(2), 100);

    // Past the end, negative, and no number. Each must leave the builder with no avatar, not with
    // the one from the call before.
    for (const char* index : {"2", "-1", "x"}) {
        builder->CreatePremadeAvatar(Description({{"uniqueid", index}}));
        EXPECT_FALSE(builder->avatar) << index;
    }
    // A custom build ignores "uniqueid".
    builder->CreateAvatar(Description({{"uniqueid", "0"}}));
    EXPECT_FALSE(Body().premade);
    EXPECT_EQ(Body().hairSlot.Name(), "Short");
}

} // namespace
