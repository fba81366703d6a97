/*
 * Checks the text table of both languages and how a stored or chosen language reaches labels,
 * pictures and models. The table is tested by itself; the other tests load a small canvas and read
 * back what its items show.
 */
#include "client/startup/language/LanguageSelectorObject.h"
#include "engine/device/Preferences.h"
#include "engine/render/Mesh.h"
#include "support/SceneTest.h"

#include <QMetaEnum>

TEST(LanguageDB, HoldsEveryKeyInBothLanguagesAndNothingElse)
{
    const QMetaEnum keys = QMetaEnum::fromType<TextFieldTypes>();
    // The number is fixed, so a key that is added or removed fails here until it is changed as
    // well.
    ASSERT_EQ(keys.keyCount(), 212);
    for (int i = 0; i < keys.keyCount(); ++i) {
        for (const auto language : {AppLanguageTypes::TR, AppLanguageTypes::EN})
            EXPECT_FALSE(LanguageDB::GetText(TextFieldTypes(keys.value(i)), language).isEmpty()) << keys.key(i);
    }
    // The space at the end belongs to the text.
    EXPECT_EQ(LanguageDB::GetText(TextFieldTypes(318), AppLanguageTypes::EN), "Copy ");
    EXPECT_EQ(LanguageDB::GetText(TextFieldTypes(506), AppLanguageTypes::TR), "Rozet Alındı!");
    // An unknown key or language throws instead of giving an empty text.
    EXPECT_THROW(LanguageDB::GetText(TextFieldTypes(12), AppLanguageTypes::EN), std::out_of_range);
    EXPECT_THROW(LanguageDB::GetText(TextFieldTypes(0), AppLanguageTypes(2)), std::out_of_range);
}

using Language = SceneTest;

TEST_F(Language, OnlyAStoredTrMeansTurkishAndApplyingItReloadsNothing)
{
    // Only the exact "tr" counts: another case or a trailing space gives English, and the stored
    // text is not corrected.
    const std::pair<const char*, const char*> cases[] = {{"", "OK"}, {"tr", "TAMAM"}, {"TR", "OK"}, {"tr ", "OK"}};
    for (const auto& [stored, text] : cases) {
        SCOPED_TRACE(stored);
        Preferences::SetString("language", stored);
        ASSERT_TRUE(LoadCanvas(R"(LanguageChoice { } Label { objectName: "L"; textKey: TextFieldTypes.OK_Button })"));
        Step(2);
        EXPECT_EQ(Scenes::ActiveName(), "Inline");
        EXPECT_EQ(TextOn("L"), text);
        EXPECT_EQ(Preferences::GetString("language"), stored);
    }
}

TEST_F(Language, AChoiceIsAnnouncedOnceStoredAndReloadsTheStartScene)
{
    Preferences::SetInt("AppFirstTimeOpen", 1);
    ASSERT_TRUE(LoadCanvas("LanguageChoice { }"));
    int announced = 0;
    // The shared selector outlives the test, so the connection is tied to the engine and ends with
    // it.
    QObject::connect(&LanguageSelectorObject::Shared(), &LanguageSelectorObject::OnLanguageChangedEvent, engine.get(),
                     [&] { ++announced; });
    Click("Toggle_TR");
    Step(2);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Preferences::GetString("language"), "tr");
    EXPECT_EQ(Scenes::ActiveName(), "Launcher");
}

TEST_F(Language, DressesPicturesAndModels)
{
    LanguageSelectorObject::Shared().SetAppLanguageType(AppLanguageTypes::TR);
    ASSERT_TRUE(LoadCanvas(R"(
        Picture { objectName: "P"; LanguageImageSelector { turkishImage: "icon:star"; englishImage: "icon:home" } }
        PrincipledMaterial { id: red; baseColor: "red" } PrincipledMaterial { id: blue; baseColor: "blue" }
        Model { objectName: "M"; LanguageMaterialSelector { turkishMat: red; englishMat: blue } })"));
    // The choice was made before loading, so the items must pick their Turkish variant as they are
    // created.
    EXPECT_EQ(Picture(Find("P")).Sprite(), "icon:star");
    EXPECT_EQ(Mesh(Find("M")).Color("_MainColor"), QColor(Qt::red));
}
