#include "client/world/channel/WebSocketClient.h"

#include "client/startup/session/PlayerInfoClass.h"
#include "engine/device/Device.h"

#include <QDateTime>
#include <QLocale>
#include <QWebSocket>

namespace {

/// Messages go out in the indented form that the backend's tools show as they are.
QString Text(const Json& message)
{
    return QString::fromStdString(message.dump(2));
}

void AddDeviceDescription(Json& metaData)
{
    const DeviceDescription device = Device::Current().Describe();
    metaData["devideModel"] = device.model;
    metaData["deviceType"] = device.type;
    metaData["graphicsDeviceName"] = device.graphicsName;
    metaData["graphicsDeviceType"] = device.graphicsType;
    metaData["operatingSystem"] = device.operatingSystem;
    metaData["operatingSystemFamily"] = device.operatingSystemFamily;
    metaData["processorType"] = device.processor;
}

} // namespace

void WebSocketClient::PublishSuccessLog(QORLogger::SuccessCode code, Json& metaData)
{
    PublishLog("successLog", QORLogger::NameOf(code), int(code), metaData);
}

void WebSocketClient::PublishErrorLog(QORLogger::ErrorCode code, Json& metaData)
{
    PublishLog("errorLog", QORLogger::NameOf(code), int(code), metaData);
}

void WebSocketClient::PublishLog(const char* operation, const QString& name, int value, Json& metaData)
{
    if (!metaData.is_object())
        metaData = Json::object();
    AddDeviceDescription(metaData);
    const Json message = {
        {"timeStamp", QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat)},
        {"type", "operation"},
        {"env", env},
        {"operationCode", operation},
        {"errorCode", name},
        {"errorCodeValue", QString::number(value)},
        {"world", PlayerInfoClass::worldName},
        {"metaData", metaData},
    };
    if (isConnected)
        Hand(Text(message));
    else
        messagesInQueue.enqueue(Text(message));
}

void WebSocketClient::KickAllMyClones()
{
    if (!socketCore)
        return;
    const Json message = {
        {"type", "operation"},
        {"operationExtra",
         {{"email", PlayerInfoClass::email}, {"socketID", id}, {"worldName", PlayerInfoClass::worldName}}},
        {"operationCode", "kickAllClones"},
    };
    Hand(Text(message));
}

void WebSocketClient::SendLog(const QString& text)
{
    Log::Info("[QORWSClient]:[ " + text + " ]");
}

void WebSocketClient::Hand(const QString& text)
{
    if (socketCore)
        socketCore->sendTextMessage(text);
}
