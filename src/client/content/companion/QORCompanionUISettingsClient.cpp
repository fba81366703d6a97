#include "client/content/companion/QORCompanionUISettingsClient.h"

#include "client/content/companion/CompanionAreaRecord.h"
#include "client/startup/config/ConfigObject.h"
#include "client/startup/session/PlayerInfoClass.h"
#include "client/startup/theme/UIColorObject.h"
#include "net/http/Http.h"

namespace {

/// A "message" that means the world has no colours of its own.
bool NoColors(const Json& message)
{
    if (!message.is_object())
        return true;
    return message.empty();
}

/// One colour of the reply; the colour that was there stays when the text is not a colour.
QColor Chosen(const Json& message, const char* member, const QColor& previous)
{
    const std::optional<QColor> read = ReadHtmlColor("#" + TextOf(message, member));
    if (!read)
        Log::Warning(QString("The world's ") + member + " is not a colour: " + TextOf(message, member));
    return read.value_or(previous);
}

} // namespace

void QORCompanionUISettingsClient::OnCreate()
{
    companionServiceURL = ConfigObject::Shared().NearestAdresses().companionServiceURL;
}

void QORCompanionUISettingsClient::UIOperationsProcess()
{
    if (!ConfigObject::Shared().companionSystemEnabled)
        return;
    for (const GameObject& object : revealList)
        object.SetActive(false);
    StartRoutine(AskForTheWorld());
}

Routine QORCompanionUISettingsClient::getUISettingsData(QString world)
{
    const Reply reply =
        co_await Http::PostForm(companionServiceURL + "world/getUIColorSettings", {{"worldName", world}});
    if (reply.Failed()) {
        Log::Warning(reply.error);
        Reveal();
        co_return;
    }
    const Json body = Json::parse(reply.body.toStdString(), nullptr, false);
    const Json& message = Member(body, "message");
    if (!NoColors(message) && message.contains("Color") && message.contains("outlineColor")
        && message.contains("highlightColor")) {
        UIColor colors = UIColorObject::Shared().color;
        colors.color = Chosen(message, "Color", colors.color);
        colors.outlineColor = Chosen(message, "outlineColor", colors.outlineColor);
        colors.highlightColor = Chosen(message, "highlightColor", colors.highlightColor);
        UIColorObject::Shared().Write(colors);
    }
    Reveal();
}

Routine QORCompanionUISettingsClient::AskForTheWorld()
{
    // The backend client names the world as it starts, which may come after the launcher in the same frame.
    co_await NextFrame();
    worldName = PlayerInfoClass::worldName;
    co_await getUISettingsData(worldName);
}

void QORCompanionUISettingsClient::Reveal()
{
    for (const GameObject& object : revealList)
        if (object)
            object.SetActive(true);
}
