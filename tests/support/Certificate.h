#pragma once

#include <QString>

/// Writes a self-signed certificate for 127.0.0.1, valid for a day, and its P-256 key, as PEM files; a client trusts
/// the certificate as its own authority. Throws when a step of OpenSSL fails.
void MakeCertificate(const QString& certificateFile, const QString& keyFile);
