/*
 * Runs the local player's chat panel in both directions. Typed text goes from the field through
 * Compose, which sorts it into a whisper, a message to everyone or nothing, and on to the hub's
 * send calls. Lines to display come in through Append, are split into sender and message, and
 * become entries made from the template, after which the list scrolls to its end. OnStart removes
 * the component where it has no use.
 */
#include "client/world/social/CustomPhotonChatApp.h"

#include "client/startup/language/LanguageSelectorObject.h"
#include "client/world/actions/UIActionsScript.h"
#include "client/world/player/PlayerManager.h"
#include "client/world/scene/SceneSettings.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

#include <QTime>

namespace {

const QString kSeparator = "][";

// Entry colours: the sender's name by kind, the message of a whisper, the time and the receiver.
constexpr const char* kOwnColour = "#FE7B72";
constexpr const char* kOtherColour = "#1B7CED";
constexpr const char* kOwnWhisperColour = "#F4AC45";
constexpr const char* kWhisperToMeColour = "#EC4E2E";
constexpr const char* kWhisperTextColour = "#7BDFCD";

QString Clock()
{
    return QTime::currentTime().toString("HH:mm:ss");
}

} // namespace

// "@AnnaLee hi there" becomes a whisper to "AnnaLee" with the message "hi there". The receiver
// ends at the first blank, so "@AnnaLee" alone gives None. One leading newline is dropped first,
// so a lone newline gives None too.
CustomPhotonChatApp::Outgoing CustomPhotonChatApp::Compose(QString text)
{
    if (text.startsWith('\n'))
        text.remove(0, 1);
    if (text.isEmpty())
        return {};
    if (text.startsWith('@')) {
        const qsizetype blank = text.indexOf(' ');
        if (blank < 0)
            return {};
        return {Outgoing::Whisper, text.mid(blank + 1), text.mid(1, blank - 1)};
    }
    return {Outgoing::Everyone, text, {}};
}

std::pair<QString, QString> CustomPhotonChatApp::Split(const QString& line)
{
    // Everything after the first separator is the message, so a message may hold the separator itself.
    const qsizetype first = line.indexOf(kSeparator);
    // For example "Anna][see a][b" splits into "Anna" and "see a][b".
    if (first < 0)
        return {line, {}};
    return {line.left(first), line.mid(first + kSeparator.size())};
}

void CustomPhotonChatApp::OnStart()
{
    // Missing scene settings count as chat switched off.
    const bool enabled = playerManager->sceneSettings && playerManager->sceneSettings->isChatSystemEnabled;
    if (!playerManager->IsLocal() || !enabled) {
        chatPanel.SetActive(false);
        if (openChatButton)
            openChatButton.SetActive(false);
        Remove();
    }
}

void CustomPhotonChatApp::OnFrame()
{
    InputOnEndEdit();
}

// Runs each frame, not at the end of an edit. Return sends as it goes down; with Shift held it
// adds a newline as it comes up, so one press cannot do both while Shift stays down.
void CustomPhotonChatApp::InputOnEndEdit()
{
    if (!chatPanel.ActiveInHierarchy())
        return;
    const bool shift = Input::Key(Qt::Key_Shift);
    if (Input::KeyDown(Qt::Key_Return) && !shift && !uMessageField.Text().isEmpty())
        Send();
    if (shift && Input::KeyUp(Qt::Key_Return) && uMessageField.Focused()) {
        Log::Info("Shift + Enter newline.");
        uMessageField.SetText(uMessageField.Text() + '\n');
        StartRoutine(CaretToEnd());
    }
}

void CustomPhotonChatApp::SendButtonPressed()
{
    Send();
}

void CustomPhotonChatApp::Send()
{
    const Outgoing out = Compose(uMessageField.Text());
    switch (out.kind) {
    // Returns before the field is cleared, so an unfinished "@name" stays there to be completed.
    case Outgoing::None: return;
    case Outgoing::Whisper:
        playerManager->SendChatMessagePrivate(playerManager->playerName, out.message, out.receiver);
        break;
    case Outgoing::Everyone: playerManager->SendChatMessageEvent(playerManager->playerName, out.message); break;
    }
    uMessageField.SetText({});
}

void CustomPhotonChatApp::Append(const QString& line, bool whisper, const QString& receiver)
{
    if (!line.contains(kSeparator))
        return;
    AddTextEntry(line, whisper, receiver);
    SendScrollRectToBottom();
}

void CustomPhotonChatApp::AddTextEntry(const QString& line, bool whisper, const QString& receiver)
{
    const auto [sender, message] = Split(line);
    // Ownership is decided by comparing names, and it picks both the colours and the note.
    const bool own = sender == playerManager->playerName;
    const GameObject entry = Instantiate(messageTemplate, mOwnTransform);
    if (!entry)
        return;
    entry.SetName("Element " + QString::number(mCounter++));
    entry.SetProperty("own", own);

    const char* senderColour =
        whisper ? (own ? kOwnWhisperColour : kWhisperToMeColour) : (own ? kOwnColour : kOtherColour);
    // A whisper to "AnnaLee" shows "@AnnaLee" to its sender and a private message note to its
    // receiver; other messages have no note and hide its label.
    QString note;
    if (whisper && own)
        note = "@" + receiver;
    else if (whisper)
        note =
            Localized(TextFieldTypes::ToMeMessage_Text) + " (" + Localized(TextFieldTypes::PrivateMessage_Text) + ")";

    const Label senderLabel = entry.FindChild("Sender");
    senderLabel.SetText(sender);
    senderLabel.SetColor(QColor(senderColour));
    const Label messageLabel = entry.FindChild("Message");
    messageLabel.SetText(message);
    if (whisper)
        messageLabel.SetColor(QColor(kWhisperTextColour));
    const Label noteLabel = entry.FindChild("Note");
    noteLabel.SetText(note);
    noteLabel.SetActive(!note.isEmpty());
    // The local time at which the entry is made, as the line carries no time of its own.
    Label(entry.FindChild("Time")).SetText(Clock());
}

void CustomPhotonChatApp::SendScrollRectToBottom()
{
    StartRoutine(ScrollToBottom());
}

Routine CustomPhotonChatApp::ScrollToBottom()
{
    // Waits so that the height read below can include the entry just added.
    co_await EndOfFrame();
    const double height = textChatScrollRect.Property("contentHeight").toDouble();
    const double view = textChatScrollRect.Property("height").toDouble();
    // Content 900 high in a view of 300 scrolls to 600; content shorter than the view stays at 0.
    textChatScrollRect.SetProperty("contentY", std::max(0.0, height - view));
}

Routine CustomPhotonChatApp::CaretToEnd()
{
    // The caret is placed one frame after the text is set, at the end of what the field then
    // holds.
    co_await NextFrame();
    uMessageField.SetProperty("cursorPosition", uMessageField.Text().size());
}

void CustomPhotonChatApp::StartWhisper(const QString& playerName)
{
    if (playerManager->uiActions)
        playerManager->uiActions->OpenChat();
    // Blanks are taken out because Compose ends the receiver at the first one: "Anna Lee" is
    // written as "@AnnaLee ", ready for the message.
    uMessageField.SetText("@" + QString(playerName).remove(' ') + " ");
    uMessageField.Focus();
    StartRoutine(CaretToEnd());
}
