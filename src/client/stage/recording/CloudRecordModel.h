#pragma once

#include "engine/core/Json.h"

#include <QString>

#include <optional>

/// The relay's account of a recording's files.
struct ServerResponseModel {
    int status = 0;
    QString filelist;
    QString fileListMode;
    qint64 sliceStartTime = 0;
    QString uploadingStatus;

    QString Text() const;
};

/// The JSON body of every reply of the cloud-recording relay. Missing keys stay empty.
struct CloudRecordResponseModel {
    QString resourceId;
    QString sid;
    ServerResponseModel serverResponse;

    /// None when the body is not a JSON object.
    static std::optional<CloudRecordResponseModel> From(const QByteArray& body);
    QString Text() const;
};
