#pragma once

#include <QString>
#include <QStringList>

class Store;

/// The event that a fresh data folder holds: the world "live" with its five venues, one account for every role,
/// ten automated visitors, and one each that is banned, has a premade avatar, or has none.
namespace SampleEvent {

inline const QString kWorld = "live";
/// The platform's latest application version, which a client's configured version must reach.
inline constexpr int kPlatformVersion = 1;
/// The company of the automated visitors' accounts.
inline const QString kVisitorCompany = "Automated Visitors";

/// Fills an empty store, once; later starts change nothing. All sample accounts share `password`.
void Seed(Store& store, const QString& password);

/// The automated visitors' e-mails, numbered 1 to 10.
QStringList VisitorEmails();

} // namespace SampleEvent
