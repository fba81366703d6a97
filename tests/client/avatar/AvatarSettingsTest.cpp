/*
 * Checks the avatar record and the element catalogues as plain data, with no scene loaded. The
 * record tests fill an AvatarSettings field by field or from JSON and then look at its fields or
 * at the JSON it writes back. The catalogue tests read the shared Male and Female instances and
 * change nothing in them, so their order does not matter. The icon test also writes picture sheets
 * to disk, and it needs a running Qt application to find the folder for them.
 */
#include "client/avatar/settings/AvatarSettings.h"
#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "client/avatar/elements/AvatarElement.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Gives the keys in the order the JSON object iterates them. The result is a vector and not a set,
// so a comparison fails on a moved key as well as on a missing one.
std::vector<std::string> KeysOf(const Json& json)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    return keys;
}

TEST(AvatarSettings, WritesEveryKeyInOrderWithUnsetTextsAsNull)
{
    AvatarSettings record;
    AvatarSettings::SaveSettings(record.gender, "2");
    AvatarSettings::SaveSettings(record.accesory, "601");
    AvatarSettings::SaveSettings(record.accessoryColor, "1A2B3C/FFFFFF");
    // An empty text that was saved differs from a field nobody touched: this one must be written
    // as "", while the unset hair below comes out as null.
    AvatarSettings::SaveSettings(record.uniqueid, "");
    const Json json = record.ToJson();
    // The keys are compared letter by letter, so the two spellings "accesory" and "accessoryColor"
    // are both part of the written form. Tidying either of them would change what is stored.
    EXPECT_EQ(KeysOf(json),
              (std::vector<std::string>{"gender",       "headShape",   "browShape",     "eyeShape",    "noseShape",
                                        "mouthShape",   "hair",        "beard",         "top",         "bottom",
                                        "stocking",     "shoe",        "accesory",      "glasses",     "skinColor",
                                        "browColor",    "irisColor",   "mouthColor",    "hairColor",   "beardColor",
                                        "topColor",     "bottomColor", "stockingColor", "shoeColor",   "accessoryColor",
                                        "glassesColor", "avatarLOD",   "uniqueid",      "dynamicItems"}));
    EXPECT_EQ(json["gender"], "2");
    EXPECT_EQ(json["accesory"], "601");
    EXPECT_EQ(json["accessoryColor"], "1A2B3C/FFFFFF");
    EXPECT_TRUE(json["hair"].is_null());
    EXPECT_EQ(json["uniqueid"], "");
    // The extra items have no unset state in the output: with nothing added they are written as an
    // empty object, not as null.
    EXPECT_EQ(json["dynamicItems"], Json::object());
}

TEST(AvatarSettings, ReadsEachFormOfAValueAsItsText)
{
    AvatarSettings record;
    // One value of each JSON kind. A number becomes its digits, an object or array becomes its
    // compact text, and an empty text given for "dynamicItems" counts as no items. A key that is
    // absent, such as "beard", leaves its field null.
    record.Read(ParseJson(R"({"gender": 2, "hair": null, "top": {"a": 1}, "bottom": [3], "shoe": "501",
                              "dynamicItems": "", "extra": "ignored"})"));
    EXPECT_EQ(record.gender, "2");
    // The answer comes from the gender text, so the number 2 has to have been turned into "2"
    // first.
    EXPECT_TRUE(record.Female());
    EXPECT_EQ(record.hair, "");
    EXPECT_EQ(record.top, R"({"a":1})");
    EXPECT_EQ(record.bottom, "[3]");
    EXPECT_EQ(record.shoe, "501");
    EXPECT_TRUE(record.beard.isNull());
    EXPECT_EQ(record.dynamicItemsJObject, Json::object());

    // A record read again is refilled whole, and anything but an object leaves it as it was.
    record.Read(ParseJson(R"({"uniqueid": "", "dynamicItems": {"lefthand": {"id": "1200", "color": "7"}}})"));
    EXPECT_TRUE(record.shoe.isNull());
    // The second record names no gender, so the "2" of the first must be gone.
    EXPECT_FALSE(record.Female());
    EXPECT_EQ(record.dynamicItemsJObject["lefthand"]["id"], "1200");
    record.Read(Json::array());
    EXPECT_EQ(record.dynamicItemsJObject["lefthand"]["color"], "7");
    // A copied record has to carry the nested hand items as well as the texts, or the two outputs
    // would differ.
    EXPECT_EQ(record.ToJson(), AvatarSettings(record).ToJson());
}

TEST(AvatarSettings, ExtraItemsAndClearingKeepWhatTheyShould)
{
    AvatarSettings record;
    // TextFields pairs each key with a pointer to the member that holds it. Filling every field
    // with its own key gives each a value that is not null, so the clearing further down can be
    // checked for all of them.
    for (const auto& [key, field] : AvatarSettings::TextFields())
        record.*field = key;
    // Afterwards both hands must have an entry, with an id from 1000 to 1999 and a colour from 0
    // to 999998. The values are checked by range because no exact ones are expected.
    record.ArrayTest();
    for (const char* hand : {"lefthand", "righthand"}) {
        const int id = TextOf(record.dynamicItemsJObject[hand], "id").toInt();
        const int colour = TextOf(record.dynamicItemsJObject[hand], "color").toInt();
        // toInt gives 0 for a text that is no number, so an unreadable id falls outside the range
        // and fails here.
        EXPECT_TRUE(id >= 1000 && id < 2000) << id;
        EXPECT_TRUE(colour >= 0 && colour < 999999) << colour;
        EXPECT_TRUE(record.dynamicItemsJObject[hand]["id"].is_string());
    }
    // Adding to a hand that already has an entry replaces the one key and leaves the rest, which
    // is why the colour is looked at again afterwards.
    record.AddToJArray("lefthand", "id", "1500");
    EXPECT_EQ(record.dynamicItemsJObject["lefthand"]["id"], "1500");
    EXPECT_FALSE(TextOf(record.dynamicItemsJObject["lefthand"], "color").isEmpty());

    record.ClearSettings();
    for (const auto& [key, field] : AvatarSettings::TextFields()) {
        // Clearing spares these three fields. Every other text must go back to null, which is
        // stricter than empty and makes it come out as null in the JSON again.
        const bool kept =
            std::string(key) == "glasses" || std::string(key) == "glassesColor" || std::string(key) == "avatarLOD";
        EXPECT_EQ(!(record.*field).isNull(), kept) << key;
    }
    // The hand items also outlive the clearing.
    EXPECT_TRUE(record.dynamicItemsJObject.contains("righthand"));
}

TEST(AvatarSettings, ColourTextsReadAsTheirDigitsAndAnythingElseAsBlack)
{
    // Texts of 3, 4, 6 or 8 digits are read, with alpha last where there is one. In the short
    // forms each digit is doubled, so "F008" is FF, 00, 00 and alpha 88. A leading "#", a letter
    // past F or another length gives opaque black.
    const struct {
        const char* text;
        QColor colour;
    } cases[] = {
        {"1A2B3C", QColor(0x1A, 0x2B, 0x3C)},
        {"ffffff", Qt::white},
        {"F00", QColor(255, 0, 0)},
        {"F008", QColor(255, 0, 0, 0x88)},
        {"11223344", QColor(0x11, 0x22, 0x33, 0x44)},
        {"#1A2B3C", Qt::black},
        {"", Qt::black},
        {"12345G", Qt::black},
        {"12345", Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AvatarSettings::HexToColor(c.text), c.colour);
    }
    // A null text is treated like an empty one, and the black it gives is fully opaque.
    EXPECT_EQ(AvatarSettings::HexToColor(QString()), QColor(0, 0, 0, 255));
    // Alpha is dropped on the way out and the digits are upper case, so a colour with transparency
    // does not survive a round trip.
    EXPECT_EQ(AvatarSettings::ColorToHex(QColor(0x1a, 0x2b, 0x3c, 7)), "1A2B3C");

    // The slash separates the first colour from the second.
    const auto [first, second] = AvatarSettings::WearableColors("1A2B3C/FFFFFF");
    EXPECT_EQ(first, QColor(0x1A, 0x2B, 0x3C));
    EXPECT_EQ(second, QColor(Qt::white));
    // Without a slash there is no second colour at all, which callers can tell apart from a black
    // one.
    EXPECT_FALSE(AvatarSettings::WearableColors("1A2B3C").second);
    // With no slash the ten digits are taken as one text. That is no accepted length, so the
    // result is black and not the first six digits.
    EXPECT_EQ(AvatarSettings::WearableColors("1A2B3CFF00").first, QColor(Qt::black));
}

TEST(AvatarElements, IdsNameTheirTypeAndHeadValuesTheirPart)
{
    // The hundreds of an id choose the type: 299 is in the 200s and so a top, 1099 is in the 1000s
    // and so the right hand. Hair has both the 0s and the 700s, and it is also the answer for ids
    // outside the table, such as 1100 and -5.
    const struct {
        int id;
        AvatarElement::ELEMENTTYPE type;
    } wearables[] = {
        {0, AvatarElement::HAIR},      {99, AvatarElement::HAIR},        {100, AvatarElement::BEARD},
        {299, AvatarElement::TOP},     {300, AvatarElement::BOTTOM},     {450, AvatarElement::STOCKINGS},
        {501, AvatarElement::SHOES},   {600, AvatarElement::ACCESORIES}, {799, AvatarElement::HAIR},
        {800, AvatarElement::GLASSES}, {900, AvatarElement::LEFT_HAND},  {1099, AvatarElement::RIGHT_HAND},
        {1100, AvatarElement::HAIR},   {-5, AvatarElement::HAIR},
    };
    for (const auto& c : wearables)
        EXPECT_EQ(AvatarElement::SetElementType(c.id), c.type) << c.id;
    // Head values work the same way from 1000 to 1499, so 1207 is an eye. On either side of that
    // range the answer is the face.
    const struct {
        int value;
        AvatarElementHead::ELEMENTTYPE_HEAD part;
    } heads[] = {
        {1000, AvatarElementHead::FACE}, {1099, AvatarElementHead::FACE}, {1100, AvatarElementHead::BROW},
        {1207, AvatarElementHead::EYE},  {1300, AvatarElementHead::NOSE}, {1499, AvatarElementHead::MOUTH},
        {1500, AvatarElementHead::FACE}, {999, AvatarElementHead::FACE},
    };
    for (const auto& c : heads)
        EXPECT_EQ(AvatarElementHead::SetElementType(c.value), c.part) << c.value;
}

TEST(AvatarElements, EachGenderOffersItsCatalogueWithIdsByPosition)
{
    const auto& male = AvatarCustomizationElementsScriptableObject::Male().elements;
    const auto& female = AvatarCustomizationElementsScriptableObject::Female().elements;
    // The hundred is both the argument that selects a list and the id of its first entry. The
    // female beard list is empty by design of this table, so code that picks from a list has to
    // cope with none.
    const struct {
        const char* list;
        std::size_t male;
        std::size_t female;
        int hundred;
    } counts[] = {
        {"hairs", 5, 4, 700},     {"beards", 4, 0, 100}, {"tops", 4, 4, 200},       {"bottoms", 4, 4, 300},
        {"stockings", 3, 3, 400}, {"shoes", 3, 3, 500},  {"accesories", 3, 3, 600}, {"glasses", 4, 4, 800},
    };
    for (const auto& c : counts) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(male.ListOf(c.hundred).size(), c.male);
        EXPECT_EQ(female.ListOf(c.hundred).size(), c.female);
        for (const auto* catalogue : {&male, &female}) {
            const auto& list = catalogue->ListOf(c.hundred);
            // An id is the list's hundred plus the position, so the third top is 202. Records
            // store these ids, which means an entry inserted in the middle of a list would change
            // what the ids after it stand for.
            for (std::size_t i = 0; i < list.size(); ++i)
                EXPECT_EQ(list[i].id, c.hundred + int(i));
        }
    }
    for (const auto* catalogue : {&male, &female}) {
        for (const auto* shapes : {&catalogue->headShape, &catalogue->browShape, &catalogue->eyeShape,
                                   &catalogue->noseShape, &catalogue->mouthShape})
            EXPECT_GE(shapes->size(), 4u);
        // Icons and head shapes are matched by position, so the two lists have to grow together.
        EXPECT_EQ(catalogue->headIcons.size(), catalogue->headShape.size());
        EXPECT_EQ(std::count(catalogue->eyeShape.begin(), catalogue->eyeShape.end(), 0), 0);
    }
    // Find returns null for an id that names nothing, so the pointer is asserted before it is
    // read.
    ASSERT_NE(male.Find(102), nullptr);
    EXPECT_EQ(male.Find(102)->name, "Chin strap");
    EXPECT_EQ(female.Find(703)->name, "Bun");
    // The id 100 is a beard for the male catalogue, but the female beard list is empty.
    EXPECT_EQ(female.Find(100), nullptr);
    // Four tops take the ids 200 to 203, so 205 is past the end and must not fall back to another
    // entry.
    EXPECT_EQ(male.Find(205), nullptr);
    ASSERT_NE(male.Find(803), nullptr);
    // This entry exists and has art, yet the art holds no meshes. Code that walks the meshes must
    // accept an empty list.
    EXPECT_EQ(male.Find(803)->art->meshes.size(), 0u);
}

TEST(AvatarElements, EveryIconShowsItsItem)
{
    // An icon must be drawn, and differ from the icons next to it in its list. Each catalogue's icons go on one
    // sheet in the pictures folder, a row per list, for looking over.
    for (const bool female : {false, true}) {
        const auto& catalogue = AvatarCustomizationElementsScriptableObject::Of(
                                    female ? AvatarCustomizationUIManager::FEMALE : AvatarCustomizationUIManager::MALE)
                                    .elements;
        std::vector<std::vector<QImage>> rows;
        // Lists are asked for by their hundred. The female beards give an empty row, which keeps
        // the rows of both sheets in the same places.
        for (const int hundred : {700, 100, 200, 300, 400, 500, 600, 800}) {
            std::vector<QImage>& row = rows.emplace_back();
            for (const WearableTemplate& entry : catalogue.ListOf(hundred)) {
                const QImage icon = entry.sprite_Icon.Get();
                ASSERT_FALSE(icon.isNull()) << entry.name.toStdString();
                // Each icon is compared only with the one before it, so the first in a row has
                // nothing to differ from.
                if (!row.empty())
                    EXPECT_NE(icon, row.back()) << entry.name.toStdString();
                row.push_back(icon);
            }
        }
        for (const auto* icons : {&catalogue.headIcons, &catalogue.browIcons, &catalogue.eyeIcons, &catalogue.noseIcons,
                                  &catalogue.mouthIcons}) {
            std::vector<QImage>& row = rows.emplace_back();
            for (const LazyPicture& icon : *icons) {
                if (!row.empty())
                    EXPECT_NE(icon.Get(), row.back()) << row.size();
                row.push_back(icon.Get());
            }
        }
        // Cells are 96 pixels and a row has room for five, enough for the five male hairs. Eight
        // wearable rows and five head rows make a sheet of 480 by 1248. A sixth icon in a row
        // would fall outside it.
        QImage sheet(96 * 5, 96 * int(rows.size()), QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                painter.drawImage(int(c) * 96, int(r) * 96, rows[r][c]);
        }
        // Ended by hand because the painter would otherwise stay active on the sheet until the
        // loop body closes, which is after the save.
        painter.end();
        const QString folder = QCoreApplication::applicationDirPath() + "/../pictures";
        QDir().mkpath(folder);
        sheet.save(folder + (female ? "/avatar-icons-female.png" : "/avatar-icons-male.png"));
    }
}

} // namespace
