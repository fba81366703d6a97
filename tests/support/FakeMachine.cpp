/*
 * Keeps secrets in an INI file. Every call opens its own QSettings, whose destruction writes
 * changes to disk, so they outlast the process; a missing key reads as an empty string.
 */
#include "support/FakeMachine.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QSettings Store()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/keyring.ini", QSettings::IniFormat};
}

} // namespace

Future<QString> FakeKeyring::Read(const QString& key)
{
    return Future<QString>::Of(Store().value(key).toString());
}

void FakeKeyring::Write(const QString& key, const QString& secret)
{
    Store().setValue(key, secret);
}

void FakeKeyring::Remove(const QString& key)
{
    Store().remove(key);
}
