#pragma once

#include "client/startup/config/Deployment.h"
#include "engine/core/Json.h"

/// A value in the deployment file that knows its own path, so that reading it as the wrong type can name it.
class DeploymentField {
public:
    explicit DeploymentField(const Json& value, QString path = {}) : value(value), path(std::move(path)) { }

    DeploymentField operator[](const QString& key) const;
    bool Present() const { return !value.is_null(); }

    QString Text() const;
    QString OptionalText() const { return Present() ? Text() : QString(); }
    bool Flag() const;
    int Number() const;
    std::vector<DeploymentField> List() const;

    /// Throws unless `holds`; `kind` completes the sentence "... must be".
    void Expect(bool holds, const QString& kind) const;

private:
    const Json& value;
    QString path;
};
