#pragma once

#include "engine/routine/Routine.h"

#include <QImage>
#include <QString>

/// The companion's picture downloads: one GET, decoded as an image, with a bound on the bytes and on the pixels so
/// that a huge or broken file costs that picture only.
namespace CompanionFetch {

struct Picture {
    /// Null when the download or the decoding failed.
    QImage image;
    /// Why it failed.
    QString error;
};

Task<Picture> GetPicture(QString link);

} // namespace CompanionFetch
