/*
 * Wraps each keyring operation in an asynchronous job that reports back through its finished
 * signal. Reading returns a future at once, while writing and removing return nothing, so their
 * failures show only in the log.
 */
#include "engine/device/KeyringCredentials.h"

#include "engine/core/Log.h"

#include <qt6keychain/keychain.h>

namespace {

constexpr auto kService = "Quorlin";

/// The job deletes itself when it has finished.
void Run(QKeychain::Job* job, const QString& key)
{
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job, [job] {
        // A key that was never stored is a normal answer, not a sign that the keyring is absent.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            Log::Once("No keyring is available, so no password is remembered.");
    });
    job->start();
}

} // namespace

Future<QString> KeyringCredentials::Read(const QString& key)
{
    const Future<QString> secret;
    auto* job = new QKeychain::ReadPasswordJob(kService);
    // Connected before the job starts, and run for failures too, so the future does not stay
    // pending.
    QObject::connect(job, &QKeychain::Job::finished, job, [job, secret] { secret.Resolve(job->textData()); });
    Run(job, key);
    return secret;
}

void KeyringCredentials::Write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(secret);
    Run(job, key);
}

void KeyringCredentials::Remove(const QString& key)
{
    Run(new QKeychain::DeletePasswordJob(kService), key);
}
