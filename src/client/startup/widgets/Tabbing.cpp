#include "client/startup/widgets/Tabbing.h"

#include "engine/input/Input.h"

int Tabbing::Next(int index, int count, bool backwards)
{
    if (backwards)
        return index <= 0 ? count - 1 : index - 1;
    return index + 1 >= count ? 0 : index + 1;
}

void Tabbing::OnFrame()
{
    const int count = int(inputs.size());
    // The window reports Tab with Shift held as a key of its own.
    const bool backwards = Input::KeyDown(Qt::Key_Backtab);
    if ((Input::KeyDown(Qt::Key_Tab) || backwards) && count >= 2) {
        inputIndex = Next(inputIndex, count, backwards || Input::Key(Qt::Key_Shift));
        inputs[size_t(inputIndex)].Focus();
    }
    // A button that is switched off is not pressed by the keyboard either.
    if ((Input::KeyDown(Qt::Key_Return) || Input::KeyDown(Qt::Key_Enter)) && loginButton.Interactable())
        loginButton.Click();
}
