/*
 * Drives one client without services through its first run, a language switch that must outlast a
 * restart, a tooltip and a popup.
 */
#include "support/Client.h"

TEST(journey, start)
{
    Client ada("ada", OfflineDeployment());
    // The first run greets, and the public world leads on to the start scene.
    ada.WaitForScene("QorMobileGreetScene");
    ada.Click("BTN_QorLive");
    ada.WaitForText("Welcome", "Welcome to Quorlin");
    ada.Picture("english");

    ada.Click("Toggle_TR");
    ada.WaitForText("Welcome", "Quorlin'a Hoşgeldiniz");
    // Nothing is clicked after this, so the Turkish text must come from the kept choice.
    ada.Restart();
    ada.WaitForText("Welcome", "Quorlin'a Hoşgeldiniz");

    ada.Hover("Toggle_EN");
    ada.WaitForText("TooltipText", "English");
    ada.Picture("tooltip");

    ada.Click("BTN_AudioAdvice");
    // Still Turkish, as Toggle_EN was only hovered over.
    ada.WaitForText("PopupText", "mikrofonlu bir kulaklık");
    ada.Picture("popup");
    ada.Click("BTN_PopupOK");
    ada.WaitUntilGone("InfoPopup");
    ada.Quit();
}
