#pragma once

#include "engine/core/Json.h"

#include <optional>

/// The token endpoint's reply.
struct Token {
    QString token;

    /// None when the reply is no object or carries no "token": that is no login.
    static std::optional<Token> From(const Json& reply)
    {
        if (!Member(reply, "token").is_string() || TextOf(reply, "token").isEmpty())
            return std::nullopt;
        return Token{TextOf(reply, "token")};
    }
};

/// A reply that carries only a message.
struct MessageObj {
    QString message;

    static MessageObj From(const Json& reply) { return {TextOf(reply, "message")}; }
};
