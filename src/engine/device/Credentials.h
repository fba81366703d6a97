#pragma once

#include "engine/device/Replaceable.h"
#include "engine/routine/Future.h"

#include <QString>

/// The protected store for secrets.
class Credentials : public Replaceable<Credentials> {
public:
    /// Empty when nothing is stored under the key.
    virtual Future<QString> Read(const QString& key) = 0;
    virtual void Write(const QString& key, const QString& secret) = 0;
    virtual void Remove(const QString& key) = 0;
};
