#pragma once

#include "engine/device/Credentials.h"

/// Keeps secrets in the desktop's keyring. Without one it says so once and remembers nothing.
class KeyringCredentials : public Credentials {
public:
    Future<QString> Read(const QString& key) override;
    void Write(const QString& key, const QString& secret) override;
    void Remove(const QString& key) override;
};
