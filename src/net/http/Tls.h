#pragma once

#include <QString>

/// Every connection verifies its peer. A deployment may name one certificate to trust beside the system's.
namespace Tls {

/// Call before the first connection. An empty path trusts the system's authorities only.
void Trust(const QString& pemFile);

/// The file given to `Trust`, for libraries that do not share Qt's settings.
QString TrustedFile();

} // namespace Tls
