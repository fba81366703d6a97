/*
 * Sends log lines to two Qt categories, one for ordinary messages, stripped of rich text, and one
 * for caught exceptions.
 */
#include "engine/core/Log.h"

#include "engine/ui/RichText.h"

#include <QLoggingCategory>
#include <QSet>

namespace {

Q_LOGGING_CATEGORY(product, "quorlin")
Q_LOGGING_CATEGORY(failures, "quorlin.failure")

} // namespace

void Log::Info(const QString& line)
{
    qCInfo(product).noquote() << RichText::Strip(line);
}

void Log::Warning(const QString& line)
{
    qCWarning(product).noquote() << RichText::Strip(line);
}

void Log::Error(const QString& line)
{
    qCCritical(product).noquote() << RichText::Strip(line);
}

void Log::Once(const QString& line)
{
    // Kept until the program ends and compared by exact text, before stripping: "3 left" and "2
    // left" are both logged, a second "3 left" is not.
    static QSet<QString> said;
    if (said.contains(line))
        return;
    said.insert(line);
    Warning(line);
}

void Log::Failure(const QObject* source, const std::exception& failure)
{
    qCCritical(failures).noquote() << (source ? source->metaObject()->className() : "A step")
                                   << "failed:" << failure.what();
}
