#pragma once

#include <QString>

/// Small values kept between runs, in the user's configuration folder. Never put a secret here: see `Credentials`.
namespace Preferences {

bool Has(const QString& key);
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);
void Remove(const QString& key);

} // namespace Preferences
