/*
 * Reads the relay's JSON replies into plain records and formats those as one line for the log.
 * Reading is lenient: a key that is missing or has the wrong type gives an empty or zero field.
 */
#include "client/stage/recording/CloudRecordModel.h"

QString ServerResponseModel::Text() const
{
    return QString("status:%1 fileList:%2 fileListMode:%3 uploadingStatus:%4 sliceStartTime:%5")
        .arg(status)
        .arg(filelist, fileListMode, uploadingStatus)
        .arg(sliceStartTime);
}

QString CloudRecordResponseModel::Text() const
{
    // The call with several arguments fills all markers in one pass, so a "%2" inside an id is not
    // taken for a marker.
    return QString("resourceId:%1 sid:%2 serverResponse:%3").arg(resourceId, sid, serverResponse.Text());
}

std::optional<CloudRecordResponseModel> CloudRecordResponseModel::From(const QByteArray& body)
{
    // With exceptions switched off, broken text gives a discarded value, which is not an object,
    // so it ends as an empty result too.
    const Json json = Json::parse(body.toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    // The type is checked first because get throws on a mismatch. A numeric sid, for instance,
    // becomes empty, and StartRecording then treats the start as failed.
    const auto text = [](const Json& object, const char* key) {
        const auto found = object.find(key);
        return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                           : QString();
    };
    CloudRecordResponseModel model;
    model.resourceId = text(json, "resourceId");
    model.sid = text(json, "sid");
    if (const auto server = json.find("serverResponse"); server != json.end() && server->is_object()) {
        ServerResponseModel& response = model.serverResponse;
        // Reading a string as an int would throw, so the type is tested first; a status of "5" in
        // quotes gives 0.
        response.status = server->value("status", Json(0)).is_number_integer() ? server->value("status", 0) : 0;
        response.filelist = text(*server, "filelist");
        response.fileListMode = text(*server, "fileListMode");
        const Json slice = server->value("sliceStartTime", Json(0));
        response.sliceStartTime = slice.is_number_integer() ? slice.get<qint64>() : 0;
        response.uploadingStatus = text(*server, "uploadingStatus");
    }
    return model;
}
