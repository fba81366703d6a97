#include "client/backend/logger/Outcome.h"

#include "client/world/channel/WebSocketClient.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "net/http/Http.h"

Outcome::Outcome(Json metadata) : metadata(std::move(metadata))
{
    if (!this->metadata.is_object())
        this->metadata = Json::object();
    this->metadata["sessionID"] = Random::Guid();
}

void Outcome::Fail(QORLogger::ErrorCode code, const Reply& reply)
{
    Log::Warning(reply.error);
    Log::Warning(reply.Text());
    Fail(code);
}

void Outcome::Fail(QORLogger::ErrorCode code)
{
    WebSocketClient::PublishErrorLog(code, metadata);
}

void Outcome::Succeed(QORLogger::SuccessCode code, const Reply& reply)
{
    Succeed(code);
    Log::Info(reply.Text());
}

void Outcome::Succeed(QORLogger::SuccessCode code)
{
    WebSocketClient::PublishSuccessLog(code, metadata);
}
