/*
 * Drives the avatar maker scene through its widgets and checks the resulting avatar settings, the
 * requests that reach a scripted server and the camera's movement. The Maker fixture signs a user
 * in, loads the scene and finds its manager; Reopened does the same with a saved avatar, and
 * MakerCamera adds access to the camera. Tests press buttons by their path in the scene, step
 * frames where a change needs them, and read the outcome from the manager. The signed-in user is
 * static state, which each fixture sets afresh.
 */
#include "client/avatar/maker/AvatarCameraManipulation.h"
#include "client/avatar/maker/AvatarCustomizationUIManager.h"
#include "client/avatar/maker/AvatarMakerButtons.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "support/SceneTest.h"
#include "support/ScriptedServer.h"

namespace {

/// The avatar maker scene for a signed-in user, against a scripted backend.
class Maker : public SceneTest {
public:
    // The default description has an empty id and no choices, which stands for a user without an
    // avatar.
    explicit Maker(Json description = {{"uniqueid", ""}})
    {
        Deploy(DeploymentAt(server.Url()));
        Scenes::SetStartScene("AnimationStage");
        PlayerInfoClass::token = "tok-5";
        PlayerInfoClass::id = "u-5";
        PlayerInfoClass::isBot = false;
        // The session and the description are set before the scene loads, so that they are in
        // place when it starts.
        PlayerInfoClass::avatarSettingsJsonObject = description;
        LoadScene("AvatarMakerScene");
        Step(3);
        maker = FindComponent<AvatarCustomizationUIManager>();
    }

    /// Opens a section and presses its choice by name.
    void Choose(const QString& section, const QString& choice)
    {
        // The opening button is pressed only while it shows, so choosing twice in one section
        // works.
        if (Showing("MakerList/" + section + "/SectionButtonOn"))
            Click("MakerList/" + section + "/SectionButtonOn");
        Click("MakerList/" + section + "/Choices/" + choice);
    }

    // Reads from the settings as they stand in the maker, not from what was last saved.
    QString Field(const char* key) const { return TextOf(maker->avatarSettings.ToJson(), key); }

    ScriptedServer server;
    Ref<AvatarCustomizationUIManager> maker;
};

TEST_F(Maker, ANewcomerStartsFromARandomWomanWithEveryHeadPartAndClothes)
{
    EXPECT_EQ(maker->currentGender, AvatarCustomizationUIManager::FEMALE);
    // In the settings "2" is a woman and "1" a man, as the test that changes gender shows.
    EXPECT_EQ(Field("gender"), "2");
    for (const char* key : {"headShape", "browShape", "eyeShape", "noseShape", "mouthShape", "top", "bottom",
                            "skinColor", "irisColor", "mouthColor"})
        EXPECT_FALSE(Field(key).isEmpty()) << key;
    // One section per list with entries; the female catalogue has no beards.
    EXPECT_EQ(maker->listItemsList.size(), 12u);
    EXPECT_FALSE(Showing("MakerList/BEARD TYPES & COLOR"));
}

TEST_F(Maker, HairAndBrowsShareTheirColour)
{
    Choose("HAIR MODELS & COLOR", "Element_701");
    Click("MakerList/HAIR MODELS & COLOR/Colours/Swatch_A0632D");
    EXPECT_EQ(Field("hair"), "701");
    EXPECT_EQ(Field("hairColor"), "A0632D");
    EXPECT_EQ(Field("browColor"), "A0632D");
    // A hair pick writes the extra items of both hands.
    EXPECT_TRUE(maker->avatarSettings.dynamicItemsJObject.contains("lefthand"));

    // The same check the other way round: here the brow's swatch must change the hair.
    Choose("BROW SHAPES & COLOR", "Head_1106");
    Click("MakerList/BROW SHAPES & COLOR/Colours/Swatch_1A1A1A");
    EXPECT_EQ(Field("browColor"), "1A1A1A");
    EXPECT_EQ(Field("hairColor"), "1A1A1A");
}

TEST_F(Maker, OpeningASectionClosesTheOthersAndShowsTheColoursOfItsChoice)
{
    // Opened first so that there is a section for the next choice to close.
    Choose("TOPS & COLOR", "Element_202");
    Choose("EYE SHAPES & COLOR", "Head_1210");
    EXPECT_FALSE(Showing("MakerList/TOPS & COLOR/Choices"));
    EXPECT_TRUE(Showing("MakerList/EYE SHAPES & COLOR/Choices"));
    // Head swatches are fully opaque colours of the catalogue.
    ASSERT_FALSE(maker->colorList.empty());
    // The assertion above matters, since this loop would pass on an empty list.
    for (const auto& swatch : maker->colorList) {
        EXPECT_TRUE(swatch->isHeadElement);
        EXPECT_EQ(swatch->mainColor.alpha(), 255);
    }
    Click("MakerList/EYE SHAPES & COLOR/SectionButtonOff");
    EXPECT_FALSE(Showing("MakerList/EYE SHAPES & COLOR/Choices"));
}

TEST_F(Maker, ChangingGenderBuildsNewSectionsAndAFreshBody)
{
    // Kept to compare with later: the test expects the body to be replaced, not altered.
    const GameObject woman = maker->avatar;
    Click("Toggle_Male");
    Step();
    EXPECT_EQ(maker->currentGender, AvatarCustomizationUIManager::MALE);
    EXPECT_EQ(Field("gender"), "1");
    EXPECT_TRUE(Showing("MakerList/BEARD TYPES & COLOR"));
    EXPECT_NE(maker->avatar, woman);
    const GameObject man = maker->avatar;
    Click("PFB_UI_Button_Square_Randomize");
    Step();
    // Randomizing must make another body but keep the chosen gender.
    EXPECT_EQ(maker->currentGender, AvatarCustomizationUIManager::MALE);
    EXPECT_NE(maker->avatar, man);
}

TEST_F(Maker, AFailedSaveKeepsTheChoicesAndLetsTheUserSaveAgain)
{
    Choose("HAIR MODELS & COLOR", "Element_702");
    const QString hair = Field("hair");
    server.Script("/", 500, "no");
    Click("PFB_UI_AvatarSaveButton");
    // Checked before any frame is stepped, so the button must be disabled by the press itself and
    // not by the answer.
    EXPECT_EQ(Widget(Find("PFB_UI_AvatarSaveButton")).Interactable(), false);
    // Waits for both the request and the notice, as the request alone does not show that the
    // failure was handled.
    ASSERT_TRUE(StepUntil([&] { return !server.To("/").empty() && Showing("SaveFailedNotice"); }));
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "AvatarMakerScene");
    EXPECT_TRUE(Widget(Find("PFB_UI_AvatarSaveButton")).Interactable());
    EXPECT_EQ(Field("hair"), hair);
    // The choices are in the session's description even though the backend refused them.
    EXPECT_EQ(TextOf(PlayerInfoClass::avatarSettingsJsonObject, "hair"), hair);

    server.Script("/", 200, "{}");
    // The second save is given two answers, one for the settings and one for the picture's
    // address.
    server.Script("/handleAvatarLOD", 200, "https://cdn.example/u-5/lod.png");
    Click("PFB_UI_AvatarSaveButton");
    // The old notice must go as soon as the user tries again, before the answer comes.
    EXPECT_FALSE(Showing("SaveFailedNotice"));
    ASSERT_TRUE(StepUntil([&] { return Scenes::ActiveName() == "AnimationStage"; }));
    const auto saves = server.To("/");
    // One request from the failed save and one from the repeat; the last one is examined.
    ASSERT_EQ(saves.size(), 2u);
    const Json sent = ParseJson(saves.back().body);
    EXPECT_EQ(TextOf(sent, "hair"), hair);
    // The snapshot travels as a PNG.
    EXPECT_TRUE(QByteArray::fromBase64(TextOf(sent, "avatarLOD").toLatin1()).startsWith("\x89PNG"));
}

/// The maker of a user who has an avatar.
class Reopened : public Maker {
public:
    // The description goes through the base constructor because that is where the scene is loaded;
    // setting it in this body would be too late. Empty strings stand for items and colours that
    // are not set.
    Reopened()
        : Maker(ParseJson(R"({"gender":"1","headShape":"1002","browShape":"1106","eyeShape":"1210",
            "noseShape":"1314","mouthShape":"1418","hair":"701","beard":"","top":"202","bottom":"301",
            "stocking":"","shoe":"500","accesory":"","glasses":"","skinColor":"8D5A3B","browColor":"A0632D",
            "irisColor":"4B7A9A","mouthColor":"B0505A","hairColor":"A0632D","beardColor":"","topColor":"3F9E83",
            "bottomColor":"2D3436","stockingColor":"","shoeColor":"D9653B","accessoryColor":"",
            "glassesColor":"","avatarLOD":"","uniqueid":"","dynamicItems":{}})"))
    {
    }
};

TEST_F(Reopened, StartsFromTheSavedAvatar)
{
    EXPECT_EQ(maker->currentGender, AvatarCustomizationUIManager::MALE);
    EXPECT_TRUE(Find("Toggle_Male").Property("checked").toBool());
    // A sample of head parts, clothes and colours must come through loading unchanged.
    for (const char* key : {"headShape", "hair", "hairColor", "top", "topColor", "bottom", "skinColor"})
        EXPECT_EQ(Field(key), TextOf(PlayerInfoClass::avatarSettingsJsonObject, key)) << key;
    // The worn choices are the highlighted ones.
    EXPECT_EQ(
        maker->currentElementImage[0],
        Picture(Find("MakerList/HAIR MODELS & COLOR/Choices/Element_701").Get<AvatarElementUIClass>()->iconImage));
    // Saving untouched writes the same description.
    maker->SaveJson();
    // The result of the first save is compared with that of a second, so this checks that saving
    // again changes nothing.
    const Json saved = PlayerInfoClass::avatarSettingsJsonObject;
    maker->SaveJson();
    EXPECT_EQ(PlayerInfoClass::avatarSettingsJsonObject, saved);
}

/// The maker's camera, between its two views.
class MakerCamera : public Maker {
public:
    // Looked up on each call and dereferenced at once, so the scene must hold the component.
    AvatarCameraManipulation& Camera() const { return *FindComponent<AvatarCameraManipulation>(); }
};

TEST_F(MakerCamera, AZoomPressedDuringAMoveGoesBackFromWhereTheCameraStands)
{
    AvatarCameraManipulation& camera = Camera();
    const QVector3D wide = camera.widePos.Position();
    const QVector3D close = camera.closePos.Position();
    camera.InitMove();
    // `zoomSpeed` serves as the length of a move in time, so half of it stops the camera on its
    // way.
    RunFor(camera.zoomSpeed / 2);
    const QVector3D halfway = camera.cam.Position();
    // Makes sure that the camera is really between the two views; at either end the rest of the
    // test would prove nothing.
    EXPECT_GT(halfway.distanceToPoint(wide), 0.1f);
    EXPECT_GT(halfway.distanceToPoint(close), 0.1f);
    camera.InitMove();
    // The return must start from where the camera stands. Starting from the close view would make
    // it jump.
    EXPECT_EQ(camera.currentPos, halfway);
    EXPECT_EQ(camera.endPos, wide);
    // Runs slightly longer than a whole move, so that the last frame is included.
    RunFor(camera.zoomSpeed + 0.1f);
    EXPECT_LT(camera.cam.Position().distanceToPoint(wide), 1e-4f);
    EXPECT_FALSE(camera.isMoving);
    // The next press goes in again.
    camera.InitMove();
    EXPECT_EQ(camera.endPos, close);
}

TEST_F(MakerCamera, DragsTurnTheAvatarBothWaysByTheTurningRate)
{
    AvatarCameraManipulation& camera = Camera();
    // Turns from a zero rotation each time and returns the heading in degrees: a forward of (0, 0,
    // 1) gives 0 and (1, 0, 0) gives 90. Without the reset, the turns would add up.
    const auto turnBy = [&](float pixels) {
        maker->avatar.SetRotation({});
        camera.RotateAvatar(pixels);
        const QVector3D forward = maker->avatar.Forward();
        return std::atan2(forward.x(), forward.z()) * 180 / float(M_PI);
    };
    const float right = turnBy(10);
    const float left = turnBy(-10);
    EXPECT_NEAR(right, -left, 1e-3f);
    // Needed beside the check above, which two zero turns would also pass.
    EXPECT_NE(right, 0);
    camera.rotSpeed *= 2;
    // Twice the rate must give twice the angle. This holds while the doubled angle stays below 180
    // degrees, where atan2 wraps round.
    EXPECT_NEAR(turnBy(10), 2 * right, 1e-2f);
}

} // namespace
