/*
 * Checks the small helpers behind forms, bars, clocks and fades. Their arithmetic is tested
 * through static functions without a scene. The fixture tests then build small forms from inline
 * QML, wire the helpers to widgets by id, and send real key presses or call the pointer handlers,
 * stepping the engine so that focus and fades can move on.
 */
#include "client/startup/widgets/BarValueSlider.h"
#include "client/startup/widgets/Clock.h"
#include "client/startup/widgets/Tabbing.h"
#include "client/startup/widgets/TabbingSystem.h"
#include "client/startup/widgets/UIHoverTransitions.h"
#include "client/startup/widgets/UILerpColor.h"
#include "support/SceneTest.h"
#include "support/User.h"

#include <QQuickItem>

namespace {

// An index of -1 means that no field has the focus. Going backwards from there must give the last
// field, 2 of 3; plain modular arithmetic, (-1 - 1 + 3) % 3, would give 1.
TEST(WidgetHelpers, TabWrapsRoundTheFieldsBothWays)
{
    const struct {
        int index, count;
        bool backwards;
        int next;
    } cases[] = {
        {0, 3, false, 1}, {2, 3, false, 0}, {0, 3, true, 2}, {1, 3, true, 0}, {-1, 3, true, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tabbing::Next(c.index, c.count, c.backwards), c.next) << c.index << " of " << c.count;
}

TEST(WidgetHelpers, ABarAndTheClockShowWholeNumbersAndAFadeHoldsItsEnds)
{
    EXPECT_EQ(BarValueSlider::Caption("Volume", 50, 100), "Volume: 50 / 100");
    EXPECT_EQ(Clock::Text(QTime(0, 7)), "00:07");
    // Halfway between 0 and 255 is 127.5, which comes out as 128, or 80 in hexadecimal. Amounts
    // outside 0 to 1 are held at the nearer end, so 2 gives plain white.
    EXPECT_EQ(UILerpColor::Lerp(Qt::black, Qt::white, 0.5f).name(), "#808080");
    EXPECT_EQ(UILerpColor::Lerp(Qt::black, Qt::white, 2).name(), "#ffffff");
    EXPECT_EQ(UILerpColor::Lerp(Qt::black, Qt::white, -1).name(), "#000000");
}

class Helpers : public SceneTest { };

TEST_F(Helpers, TabStepsRoundTheSignInFormAndReturnSignsInFromAnywhere)
{
    ASSERT_TRUE(LoadCanvas(R"(Column {
        TabbingSystem { mailField: mail; passwordField: password; loginButton: login; rememberMeToggle: remember
                        engToggle: english; trToggle: turkish }
        InputField { id: mail; objectName: "Mail" }
        InputField { id: password; objectName: "Password" }
        Toggle { id: remember; objectName: "Remember" }
        Button { id: login; objectName: "Login"; property int presses: 0; onClicked: presses++ }
        Chip { id: english; objectName: "English" }
        Chip { id: turkish; objectName: "Turkish" }
    })"));
    // By the end of this wait the mail field must already have the focus, since the first Tab is
    // expected to land on the password.
    RunFor(0.6f);
    QStringList order;
    // Six stops and seven taps: the last tap repeats the first result, which proves that the round
    // closes. A tap that leaves none of the six focused adds no name and makes the list too short.
    for (int i = 0; i < 7; ++i) {
        User::Tap(Qt::Key_Tab);
        Step(2);
        for (const char* name : {"Mail", "Password", "Remember", "Login", "English", "Turkish"}) {
            if (Widget(Find(name)).Item().hasActiveFocus())
                order << name;
        }
    }
    // No sign-up button in this form: the step after sign in goes to the languages.
    EXPECT_EQ(order, (QStringList{"Password", "Remember", "Login", "English", "Turkish", "Mail", "Password"}));

    // The focus is on the password field now, not on the button, yet Return presses sign in
    // exactly once.
    User::Tap(Qt::Key_Return);
    Step(2);
    EXPECT_EQ(Find("Login").Property("presses").toInt(), 1);
}

TEST_F(Helpers, AShortFormCyclesItsInputsAndReturnPressesOnlyAnEnabledButton)
{
    ASSERT_TRUE(LoadCanvas(R"(Column {
        Tabbing { inputs: [name, go]; loginButton: go }
        InputField { id: name; objectName: "Name" }
        Button { id: go; objectName: "Go"; enabled: name.text.length > 0; property int presses: 0
                 onClicked: presses++ }
    })"));
    Step();
    // The name is still empty, so the binding on enabled keeps the button off and Return must not
    // get past that.
    User::Tap(Qt::Key_Return);
    Step(2);
    EXPECT_EQ(Find("Go").Property("presses").toInt(), 0) << "switched off while the name is empty";
    User::Type("Name", "live");
    User::Tap(Qt::Key_Tab);
    Step(2);
    EXPECT_TRUE(Widget(Find("Go")).Item().hasActiveFocus());
    User::Tap(Qt::Key_Tab);
    Step(2);
    EXPECT_TRUE(Widget(Find("Name")).Item().hasActiveFocus());
    // Return is sent from the name field, so the press reaches the button through the helper and
    // not through its own focus.
    User::Tap(Qt::Key_Return);
    Step(2);
    EXPECT_EQ(Find("Go").Property("presses").toInt(), 1);
}

TEST_F(Helpers, AHoverPanelFadesForThePointerButStaysWhileItHoldsEntries)
{
    ASSERT_TRUE(LoadCanvas(R"(Item { objectName: "Panel"; width: 200; height: 100; opacity: 0
        UIHoverTransitions { id: fade; content: entries }
        Column { id: entries; objectName: "Entries" }
    })"));
    Step();
    UIHoverTransitions& fade = *Find("Panel").Get<UIHoverTransitions>();
    const Widget panel(Find("Panel"));
    fade.PointerEnter();
    RunFor(0.5f);
    // A full fade takes about a second, so half a second gives roughly half the opacity. The
    // tolerance allows for the length of a step.
    EXPECT_NEAR(panel.Alpha(), 0.5f, 0.1f);
    fade.PointerExit();
    Step();
    // A new fade starts from its own beginning, not from where the last one was.
    EXPECT_GT(panel.Alpha(), 0.9f);
    // Longer than a whole fade, so the panel has come to rest at zero.
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(panel.Alpha(), 0);

    // The same panel, now with one entry. It must become fully visible by itself, as no pointer
    // enters it, and a leave must not fade it while the entry is there.
    ASSERT_TRUE(LoadCanvas(R"(Item { objectName: "Panel"; width: 200; height: 100; opacity: 0
        UIHoverTransitions { id: fade; content: entries }
        Column { id: entries; objectName: "Entries"; Item { objectName: "Entry"; width: 10; height: 10 } }
    })"));
    RunFor(1.2f);
    // Looked up again because this canvas has its own panel and helper.
    UIHoverTransitions& held = *Find("Panel").Get<UIHoverTransitions>();
    EXPECT_TRUE(held.notificationEnable);
    EXPECT_FLOAT_EQ(Widget(Find("Panel")).Alpha(), 1);
    held.PointerExit();
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Widget(Find("Panel")).Alpha(), 1);
    // Once the entries are gone, the next leave fades the panel out.
    Find("Entry").SetActive(false);
    // Gives the layout a step to notice that its entry is gone before the pointer leaves.
    Step();
    held.PointerExit();
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(Widget(Find("Panel")).Alpha(), 0);
}

} // namespace
