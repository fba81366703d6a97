/*
 * Exercises the basic widgets and the notices built from them: colours, toolbar buttons, change
 * callbacks, toasts, popups and prompts. Each test loads a small canvas or creates its object in
 * code, acts on it by click, typing or setter, and reads the result back from the scene by object
 * name. Timed behaviour is checked by running the engine to just before and just after the
 * expected moment.
 */
#include "client/startup/notices/TextPrompt.h"
#include "client/startup/notices/ToastMessageController.h"
#include "client/startup/theme/UIColorObject.h"
#include "client/startup/widgets/ButtonCreator.h"
#include "client/startup/widgets/UIButtonCompanion.h"
#include "engine/input/Input.h"
#include "support/SceneTest.h"

using Widgets = SceneTest;

// A widget reads the shared colours when it is first shown. "Early" was shown before they changed
// and keeps its old ones, while the children of the hidden item are shown afterwards and pick up
// the new ones.
TEST_F(Widgets, TakeTheWorldsColoursOnceWhenFirstShown)
{
    ASSERT_TRUE(LoadCanvas(R"(
        Button { objectName: "Early" }
        Item { objectName: "Held"; visible: false
            Button { objectName: "Late" }
            InputField { objectName: "Field" }
            Picture { objectName: "Band"; UIColorChanger { type: UIColorChanger.IMAGE } } })"));
    // The order is normal, selected, highlighted, as the checks below show; a picture of type
    // IMAGE takes the first.
    UIColorObject::Shared().color = {Qt::red, Qt::green, Qt::blue};
    Find("Held").SetActive(true);

    EXPECT_NE(Find("Early").Property("normalColor"), QColor(Qt::red));
    EXPECT_EQ(Find("Late").Property("normalColor"), QColor(Qt::red));
    EXPECT_EQ(Find("Late").Property("highlightedColor"), QColor(Qt::blue));
    EXPECT_EQ(Find("Field").Property("selectedColor"), QColor(Qt::green));
    EXPECT_EQ(Picture(Find("Band")).Color(), QColor(Qt::red));
}

// With isMainWhite the normal state is white, whatever mainColor says, and the other states follow
// from it: highlighted 1.2, pressed 0.7, disabled at half alpha. The states are vectors and not
// QColor values, so a component may go above 1.
TEST_F(Widgets, AButtonDerivesItsStatesFromOneColour)
{
    ASSERT_TRUE(LoadCanvas(R"(Button { objectName: "B"; companion {
        isNotGlobal: true; isHighlightColorDifferent: false; isMainWhite: true; mainColor: Qt.rgba(0.9, 0.9, 0.9, 1) } })"));
    const auto button = Find("B").Get<UIButtonCompanion>();
    EXPECT_EQ(button->mainColors.normal, QVector4D(1, 1, 1, 1));
    EXPECT_NEAR(button->mainColors.highlighted.x(), 1.2, 0.01);
    EXPECT_NEAR(button->mainColors.pressed.x(), 0.7, 0.01);
    EXPECT_NEAR(button->mainColors.disabled.w(), 0.5, 0.01);

    // Turning white off brings mainColor back as the normal state. The highlight now goes darker,
    // from 0.9 to 0.6, where on white it went brighter.
    button->SetBackgroundColor(false);
    EXPECT_NEAR(button->mainColors.normal.x(), 0.9, 0.01);
    EXPECT_NEAR(button->mainColors.highlighted.x(), 0.6, 0.01);
}

TEST_F(Widgets, AToolbarButtonShowsItsOutlineAndTooltipAndCanBeDisabled)
{
    ASSERT_TRUE(LoadCanvas(R"(Row { objectName: "Bar"; x: 300; y: 300 })"));
    const Button wave = ButtonCreator::CreateButton(Find("Bar"), "BTN_Wave", "icon:waving_hand", "WAVE");
    int clicks = 0;
    wave.OnClick(wave, [&] { ++clicks; });

    Click("BTN_Wave");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Showing("BTN_Wave/Outline"));
    EXPECT_EQ(TextOn("TooltipCanvas/TooltipText"), "WAVE");
    EXPECT_GT(Widget(Find("Tooltip")).ScreenPosition().y(), Input::MousePosition().y());

    // The pointer still rests on the button when it is hidden. The outline and the tooltip must go
    // with it, or they would be left on screen without an owner.
    wave.SetActive(false);
    Step();
    EXPECT_FALSE(Find("Outline"));
    EXPECT_FALSE(Find("Tooltip"));

    wave.SetActive(true);
    wave.SetInteractable(false);
    Click("BTN_Wave");
    // The count stays at 1 because a button that is not interactable ignores the click; it is also
    // drawn at half opacity.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(wave.Alpha(), 0.5f);
}

TEST_F(Widgets, NotifyAtOnceAndOnlyOnChange)
{
    ASSERT_TRUE(
        LoadCanvas(R"(Column { Toggle { objectName: "T" } Slider { objectName: "S" } InputField { objectName: "I" }
        TextBox { objectName: "X" } Dropdown { objectName: "D"; model: ["a", "b", "c"] } })"));
    QStringList heard;
    Toggle(Find("T")).OnChange(engine.get(), [&](bool) { heard << "toggle"; });
    Slider(Find("S")).OnChange(engine.get(), [&](float) { heard << "slider"; });
    InputField(Find("I")).OnChange(engine.get(), [&](const QString& text) { heard << text; });
    Dropdown(Find("D")).OnChange(engine.get(), [&](int index) { heard << QString::number(index); });
    // The second round sets the same values again and must stay silent, which leaves four entries
    // instead of eight. The list is compared without another step, so each callback has to run
    // inside its setter.
    for (int twice = 0; twice < 2; ++twice) {
        Toggle(Find("T")).SetOn(true);
        Slider(Find("S")).SetValue(0.5f);
        InputField(Find("I")).SetText("hello");
        Dropdown(Find("D")).SetValue(1);
    }
    EXPECT_EQ(heard, QStringList({"toggle", "slider", "hello", "1"}));

    Click("D");
    // Options count from 0, so this is the third entry, "c". A choice made by clicking is reported
    // just like one made in code.
    Click("Option2");
    EXPECT_EQ(heard.last(), "2");

    for (const char* field : {"I", "X"}) {
        // Typing replaces the "hello" left in the first field, and letters outside ASCII must
        // arrive whole.
        User::Type(field, "Çağrı");
        EXPECT_EQ(InputField(Find(field)).Text(), "Çağrı");
        EXPECT_TRUE(Input::Typing());
        // A press away from both fields takes the focus from them, which ends typing.
        User::Press({900, 600});
        User::Release({900, 600});
        EXPECT_FALSE(Input::Typing());
    }
}

// A toast asked to stay 2 seconds lives for about 2.5. It is half visible after 0.24 s, still
// there at 0.24 + 1.7 + 0.5 = 2.44 s, and gone at 2.58 s.
TEST_F(Widgets, AToastFadesInStaysAndDestroysItself)
{
    ToastMessageController::Show("Saved", 2);
    const Widget bubble = Find("Toast").Get<ToastMessageController>()->canvasGroup;
    RunFor(0.24f);
    EXPECT_NEAR(bubble.Alpha(), 0.5, 0.05);
    RunFor(1.7f);
    EXPECT_EQ(bubble.Alpha(), 1);
    EXPECT_EQ(TextOn("ToastText"), "Saved");
    RunFor(0.5f);
    EXPECT_TRUE(Showing("Toast"));
    RunFor(0.14f);
    EXPECT_FALSE(Find("Toast"));
}

// Without buttons the popup goes away after about five seconds: it is there at 4.9 and gone at
// 5.1. With buttons nothing but a press closes it, so it must still be there after 20 seconds.
TEST_F(Widgets, APopupClosesByItselfOnlyWithoutButtons)
{
    ASSERT_TRUE(LoadCanvas(R"(
        UIPopupPrompt { id: prompt; popupPrefabName: "PFB_Panel_Popup_Info"; popupText: "Hello"; parentCanvas: canvas }
        Row { Button { objectName: "Timed"; onClicked: prompt.OpenPopup(false) }
              Button { objectName: "Lasting"; onClicked: prompt.OpenPopup(true) } })"));
    Click("Timed");
    RunFor(4.9f);
    EXPECT_EQ(TextOn("PopupText"), "Hello");
    RunFor(0.2f);
    EXPECT_FALSE(Find("InfoPopup"));

    Click("Lasting");
    RunFor(20);
    Click("BTN_PopupOK");
    EXPECT_FALSE(Find("InfoPopup"));
}

// The colour and text are set while the box has not been shown yet. Its own preparation on first
// showing must not overwrite them with defaults.
TEST_F(Widgets, APromptKeepsWhatWasSetBeforeItFirstShows)
{
    ASSERT_TRUE(LoadCanvas(R"(PromptBox { objectName: "Box" })"));
    const auto prompt = Find("Box").Get<TextPrompt>();
    prompt->SetColor(prompt->background, Qt::green);
    prompt->SetText(prompt->text, "Done");
    Find("Box").SetActive(true);
    EXPECT_EQ(prompt->background.Color(), QColor(Qt::green));
    EXPECT_EQ(TextOn("PromptText"), "Done");
}
