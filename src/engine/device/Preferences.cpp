/*
 * Keeps settings as text in one INI file. The number functions go through the string ones, so a
 * number is parsed on each read and a value that does not parse gives the caller's fallback.
 */
#include "engine/device/Preferences.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

// Opened for each use: Qt shares the parsed file, and writes a change when the handle closes.
QSettings Store()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/preferences.ini",
            QSettings::IniFormat};
}

} // namespace

bool Preferences::Has(const QString& key)
{
    return Store().contains(key);
}

int Preferences::GetInt(const QString& key, int fallback)
{
    bool readable = false;
    const int value = GetString(key).toInt(&readable);
    // A missing key and text such as "2.5" both leave the flag false.
    return readable ? value : fallback;
}

float Preferences::GetFloat(const QString& key, float fallback)
{
    bool readable = false;
    const float value = GetString(key).toFloat(&readable);
    // Text such as "nan" or "inf" parses as a float, so it needs its own check.
    return readable && std::isfinite(value) ? value : fallback;
}

QString Preferences::GetString(const QString& key, const QString& fallback)
{
    return Store().value(key, fallback).toString();
}

void Preferences::SetInt(const QString& key, int value)
{
    SetString(key, QString::number(value));
}

void Preferences::SetFloat(const QString& key, float value)
{
    // Nine significant digits bring back exactly the same float; the default of six could change
    // it.
    SetString(key, QString::number(value, 'g', 9));
}

void Preferences::SetString(const QString& key, const QString& value)
{
    Store().setValue(key, value);
}

void Preferences::Remove(const QString& key)
{
    Store().remove(key);
}
