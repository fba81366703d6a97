/*
 * Feeds small building blocks literal input and compares their exact output: rich-text markup,
 * JSON text, random ranges, links and stored preferences. The first three need no scene; links and
 * preferences run on the SceneTest fixture and its device.
 */
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "engine/ui/RichText.h"
#include "support/SceneTest.h"

TEST(RichText, TakesOnlyColourAndBoldTags)
{
    // Hex colours come in with alpha last and go out with alpha first, so #11223344 becomes
    // #44112233.
    const std::pair<QString, QString> cases[] = {
        {"<Color=Red><b>Missing</b></Color> it", R"(<font color="red"><b>Missing</b></font> it)"},
        {"<color=#11223344>a</color>\nb", R"(<font color="#44112233">a</font><br>b)"},
        {"<img src=x>", "&lt;img src=x&gt;"},
        {RichText::Literal("<b>&lt;"), "&lt;b&gt;&amp;lt;"},
    };
    for (const auto& [markup, styled] : cases)
        EXPECT_EQ(RichText::ToStyled(markup), styled);
    EXPECT_EQ(RichText::Strip("<b>" + RichText::Literal("<b>a&b") + "</b>"), "<b>a&b");
}

TEST(Json, KeepsOrderAndReadsValuesAsText)
{
    const Json json = ParseJson(R"({"z": 30, "a": null, "m": "ş", "t": true})");
    EXPECT_EQ(Serialise(json), R"({"z":30,"a":null,"m":"ş","t":true})");
    // A null and a missing key both read as empty text, which leaves just "30" and "ş" in the sum.
    EXPECT_EQ(TextOf(json, "z") + TextOf(json, "a") + TextOf(json, "m") + TextOf(json, "missing"), "30ş");
    // The last input nests 100000 arrays; such depth has to end in a null result, not in an
    // exhausted stack.
    for (const QByteArray& broken : {QByteArray(), QByteArray("{"), QByteArray(100000, '[') + QByteArray(100000, ']')})
        EXPECT_TRUE(ParseJson(broken).is_null());
}

TEST(Random, AWholeNumberExcludesItsUpperBound)
{
    std::set<int> seen;
    // A given value stays absent from 500 draws with odds of about (2/3)^500, so chance does not
    // decide this test.
    for (int i = 0; i < 500; ++i)
        seen.insert(Random::Range(1, 4));
    EXPECT_EQ(seen, (std::set{1, 2, 3}));
}

using Machine = SceneTest;

TEST_F(Machine, OpensOnlyWebAddresses)
{
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)", "https:", ""})
        EXPECT_FALSE(device->OpenLink(link)) << link;
    EXPECT_TRUE(device->OpenLink("https://example.com/a b"));
    // The single entry also shows that the refused links above were not recorded.
    EXPECT_EQ(device->openedLinks, QStringList{"https://example.com/a%20b"});
}

TEST_F(Machine, PreferencesKeepTheirValuesExactly)
{
    Preferences::SetString("note", "a, b\n@ç");
    Preferences::SetFloat("volume", 0.3f);
    EXPECT_EQ(Preferences::GetString("note"), "a, b\n@ç");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Preferences::GetInt("note", 7), 7);
}
