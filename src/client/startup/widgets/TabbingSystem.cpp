#include "client/startup/widgets/TabbingSystem.h"

#include "engine/input/Input.h"

void TabbingSystem::OnStart()
{
    CallLater(kInitializeSeconds, &TabbingSystem::initialize);
}

void TabbingSystem::initialize()
{
    focusIndex = 0;
}

Widget TabbingSystem::Control(int index) const
{
    // After e-mail comes the password, then remember me, sign in, sign up, English, Turkish and e-mail again.
    switch (index) {
    case 0: return passwordField;
    case 1: return RememberMeToggle;
    case 2: return loginButton;
    case 3: return signUpButton;
    case 4: return ENGToggle;
    case 5: return TRToggle;
    default: return mailField;
    }
}

void TabbingSystem::OnFrame()
{
    // A button that is switched off is not pressed by the keyboard either.
    if ((Input::KeyDown(Qt::Key_Return) || Input::KeyDown(Qt::Key_Enter)) && loginButton.Interactable())
        loginButton.Click();
    if (!Input::KeyDown(Qt::Key_Tab))
        return;
    for (int step = 0; step < kCycleLength; ++step) {
        const Widget control = Control(focusIndex);
        focusIndex = (focusIndex + 1) % kCycleLength;
        if (control && control.ActiveInHierarchy()) {
            control.Focus();
            return;
        }
    }
}
