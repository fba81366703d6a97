#pragma once

#include "client/backend/logger/QORLogger.h"
#include "engine/core/Json.h"

struct Reply;

/// The numbered outcome of one backend request, published on the backend channel once it is known. It holds the
/// request's metadata and gives it a fresh "sessionID": in the place of a "sessionID" that the metadata already has
/// (null, say), or else last. A routine keeps it as a local across its waits; it publishes nothing on its own, so a
/// routine that ends early reports nothing.
class Outcome {
public:
    explicit Outcome(Json metadata = Json::object());

    /// Logs the reply's error and body, and publishes `code` as an error.
    void Fail(QORLogger::ErrorCode code, const Reply& reply);
    /// Publishes `code` as an error, for a reply that came but cannot be used.
    void Fail(QORLogger::ErrorCode code);
    /// Publishes `code` as a success, and logs the reply's body.
    void Succeed(QORLogger::SuccessCode code, const Reply& reply);
    /// Publishes `code` as a success without logging a body.
    void Succeed(QORLogger::SuccessCode code);

    /// Sent with each publication; the channel adds the device's description to it.
    Json metadata;
};
