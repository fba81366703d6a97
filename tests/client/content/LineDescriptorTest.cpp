#include "client/content/whiteboard/LineDescriptor.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>

namespace {

LineDescriptor RedStroke()
{
    LineDescriptor stroke;
    stroke.startWidth = stroke.endWidth = 0.3f;
    stroke.name = "line_42_3";
    stroke.startColor = stroke.endColor = QVector3D(1, 0, 0);
    stroke.toolIndex = 0;
    stroke.thickness = 0.3f;
    stroke.settings = 0;
    return stroke;
}

/// Runs with the process's and Qt's default locale set to one that writes decimals with a comma.
struct CommaLocale {
    CommaLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~CommaLocale()
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
};

} // namespace

TEST(LineDescriptor, WritesTheWireFormWhateverTheLocale)
{
    const CommaLocale comma;
    ASSERT_EQ(QLocale().toString(0.5), "0,5") << "the locale writes a decimal comma";
    EXPECT_EQ(RedStroke().ToText(), "0v3][0v3][line_42_3][(1@0@0)][(1@0@0)][0][0v3][1][1][0");
}

TEST(LineDescriptor, WritesNumbersInTheGeneralForm)
{
    const CommaLocale comma;
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.3f, "0v3"},       {1.0f, "1"},         {1.0f / 3, "0v3333333"}, {-2.5f, "-2v5"},
        {0.0001f, "0v0001"}, {0.00001f, "1E-05"}, {1234567.0f, "1234567"}, {10000000.0f, "1E+07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DescriptorNumber(c.value), c.text);
    }
}

TEST(LineDescriptor, ReadsBackWhatItWrites)
{
    LineDescriptor stroke = RedStroke();
    stroke.startColor = QVector3D(0.25f, 1.0f / 3, 0.9f);
    stroke.endAlpha = 0.5f;
    stroke.toolIndex = 3;
    stroke.settings = 1;
    std::optional<LineDescriptor> read;
    {
        const CommaLocale comma;
        read = LineDescriptor::Parse(stroke.ToText());
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "line_42_3");
    EXPECT_FLOAT_EQ(read->thickness, 0.3f);
    EXPECT_FLOAT_EQ(read->startColor.y(), 1.0f / 3);
    EXPECT_FLOAT_EQ(read->endAlpha, 0.5f);
    EXPECT_EQ(read->toolIndex, 3);
    EXPECT_EQ(read->settings, 1);
}

TEST(LineDescriptor, ReadsLenientlyAndRefusesWhatIsNotAStroke)
{
    const struct {
        const char* text;
        bool reads;
    } cases[] = {
        {"0v3][0v3][a][(1@0@0)][(1@0@0)][0][0v3][1][1][0", true},
        {"0.3][ 0v3 ][a][1@0@0][(1@0@0)][0][+3e-1][1][1][0", true},
        {"0v3][0v3][][(1@0@0)][(1@0@0)][0][0v3][1][1][0][more", true},
        {"0v3][0v3][a][(1@0@0)][(1@0@0)][0][0v3][1][1", false},
        {"0v3][0v3][a][(1@0)][(1@0@0)][0][0v3][1][1][0", false},
        {"0v3][x][a][(1@0@0)][(1@0@0)][0][0v3][1][1][0", false},
        {"0v3][0v3][a][(1@0@0)][(1@0@0)][0v5][0v3][1][1][0", false},
        {"inf][0v3][a][(1@0@0)][(1@0@0)][0][0v3][1][1][0", false},
        {"0v3][0v3][a][(nan@0@0)][(1@0@0)][0][0v3][1][1][0", false},
        {"0v3][0v3][a][(1@0@0)][(1@0@0)][0][1e39][1][1][0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineDescriptor::Parse(c.text).has_value(), c.reads);
    }
}
