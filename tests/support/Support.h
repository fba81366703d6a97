#pragma once

#include "engine/core/Json.h"

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

using namespace std::chrono_literals;

/// Generous, because it is only ever used up by a test that fails.
inline constexpr std::chrono::milliseconds kPatience = 60s;

/// Runs Qt's event loop until `condition` holds, calling `meanwhile` between looks; false when time runs out.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience = kPatience,
                              const std::function<void()>& meanwhile = {});

/// The variables that keep a client's preferences, data, caches and pictures inside `home`.
QProcessEnvironment HomeVariables(const QString& home);

/// A program that was built beside the tests.
QString BuiltProgram(const QString& name);

/// Starts a process that cannot outlive the test, however the test ends.
void StartChild(QProcess& process, const QString& program, const QStringList& arguments = {});

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& content);

/// The lines of a log that mean a defect: a QML warning, or a step that ended in a failure.
QStringList Defects(const QStringList& log);

/// A complete deployment whose services all refuse to connect.
Json OfflineDeployment();
