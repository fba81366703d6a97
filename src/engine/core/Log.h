#pragma once

#include <QString>

#include <exception>

class QObject;

/// The program's log: plain lines on standard error. Colour and bold tags are left out of what is written.
namespace Log {

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

/// Warns the first time this line is seen and stays silent afterwards.
void Once(const QString& line);

/// Reports that a step of `source` (which may be null) was cut short by `failure`.
void Failure(const QObject* source, const std::exception& failure);

} // namespace Log

/// Runs one step of `source`. A failure inside it is logged and ends that step only.
template <class Step>
void Guarded(const QObject* source, Step&& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Failure(source, failure);
    }
}
