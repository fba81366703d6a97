#pragma once

#include <QString>

#include <stdexcept>

/// Says in one line what is wrong with the deployment file, naming the field. It never quotes a value.
struct DeploymentError : std::runtime_error {
    explicit DeploymentError(const QString& message) : std::runtime_error(message.toStdString()) { }
};

/// How this copy of the client is set up. docs/deployment.md describes the file.
struct Deployment {
    Deployment() = delete;

    enum class Form { Phone, Headset };

    /// Fills this record, `ConfigObject`, `ExampleGlobals` and the interface colours, or throws `DeploymentError`.
    static void Load(const QString& path);

    static inline Form form = Form::Phone;
    static inline bool automatedVisitor = false;
    /// A PEM file to trust beside the system's authorities; may be empty.
    static inline QString trustedCertificate;
};
