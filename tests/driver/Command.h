#pragma once

#include "engine/core/Json.h"

#include <functional>

/// Something that a journey can ask the driven client to do or to report. Define one at namespace scope; a feature
/// keeps the ones that read its state in a file of its own under probes/.
struct Command {
    using Handler = std::function<Json(const Json& arguments)>;

    Command(const QString& name, Handler handler);

    /// Throws when there is no such command, or when it fails.
    static Json Run(const QString& name, const Json& arguments);
};
