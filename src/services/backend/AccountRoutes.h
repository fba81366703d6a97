#pragma once

#include <QString>

class HttpService;
class Store;

/// The account forms: sign-up from the app, quick-event accounts, the password mail, profile changes and deletion,
/// and the world's registration type. The mail is not sent: each one is written as a file into `mailFolder`, where
/// whoever runs the event (or a test) can read it.
namespace AccountRoutes {

/// The store settings that hold the quick-event password, the administrators' company and whether a quick-event
/// registration may ask for "admin" at all ("yes" or "no"; "no" unless set).
inline const QString kQuickEventPassword = "quickEventPassword";
inline const QString kQuickEventAdminCompany = "quickEventAdminCompany";
inline const QString kQuickEventAdminAllowed = "quickEventAdminAllowed";

void Register(HttpService& http, Store& store, QString mailFolder);

} // namespace AccountRoutes
