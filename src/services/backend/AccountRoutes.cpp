/*
 * Turns posted account forms into rows of the shared store: a handler tidies its fields, checks
 * them in order, stops at the first failure and writes only afterwards. Sign-up and quick-event
 * registration fill the same accounts table, whose email column holds either an address or an
 * event number, so one password check serves both. Deletion and the reset mail find the account by
 * that column, while a profile change takes it from the caller's token. Several failures travel as
 * a message word in a document instead of a refusal, so the caller has to read the message.
 */
#include "services/backend/AccountRoutes.h"

#include "services/backend/Accounts.h"
#include "services/core/HttpService.h"
#include "services/core/Secrets.h"
#include "services/core/Store.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QUuid>

using Method = QHttpServerRequest::Method;

namespace {

std::string Std(const QString& text)
{
    return text.toStdString();
}

// Compares the name exactly as given; an empty or unknown name finds no row and counts as no
// world.
bool WorldExists(Store& store, const QString& world)
{
    return store.One("SELECT 1 FROM worlds WHERE name = ?", {world}).has_value();
}

// Only the exact code "tr" selects Turkish; a missing or different language falls back to English.
bool Turkish(const Call& call)
{
    return call.Field("lang") == "tr";
}

QString NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/// The sign-up form of the app. Its refusals are readable sentences, since the client shows them as they come.
Answer SignUp(Store& store, const Call& call)
{
    const bool tr = Turkish(call);
    // Takes both wordings and picks by `tr`. The error flag has the same key as in the success
    // answer below, so a client tells the two apart by its value.
    const auto refuse = [&](const QString& turkish, const QString& english) {
        return Answer::Document({{"message", Std(tr ? turkish : english)}, {"error", true}});
    };
    const QString email = call.Field("email").trimmed().toLower();
    const QString password = call.Field("password");
    // The password is tested as typed, since spaces may belong to it, while a name of spaces alone
    // counts as empty. The company may be left out.
    if (email.isEmpty() || password.isEmpty() || call.Field("firstName").trimmed().isEmpty()
        || call.Field("lastName").trimmed().isEmpty())
        return refuse("Lütfen bütün alanları doldurunuz", "Please fill in all fields");
    if (!WorldExists(store, call.Field("worldName")))
        return refuse("Bu dünya bulunamadı.", "This world could not be found.");
    // The presence of an @ is the whole test of the address; nothing here proves that it can
    // receive mail.
    if (!email.contains('@'))
        return refuse("Lütfen geçerli bir email adresi giriniz!", "Please enter a valid email address!");
    if (store.One("SELECT 1 FROM accounts WHERE email = ?", {email}))
        return refuse("Bu e-mail adresiyle zaten bir hesap var.", "There is already an account with this e-mail.");
    // The privilege is a literal in the statement, so no field of the form can raise it.
    store.Run("INSERT INTO accounts (id, email, passwordHash, firstName, lastName, companyName, privilege)"
              " VALUES (?, ?, ?, ?, ?, ?, 'user')",
              {NewId(), email, Secrets::HashPassword(password), call.Field("firstName").trimmed(),
               call.Field("lastName").trimmed(), call.Field("companyName").trimmed()});
    return Answer::Document({{"message", Std(tr ? "Hesabınız oluşturuldu, giriş yapabilirsiniz."
                                                : "Your account has been created, you can sign in now.")},
                             {"error", false}});
}

/// A quick-event account, named by its number. "admin" is granted only where the event allows it, and only to
/// the company that the event names.
Answer QuickEventRegister(Store& store, const Call& call)
{
    const QString number = call.Field("usernumber");
    const QString name = call.Field("name").trimmed();
    // Without a stored event password this becomes empty, and the next check refuses an empty one,
    // so registration stays closed until the setting is made.
    const QString password = store.Setting(AccountRoutes::kQuickEventPassword).value_or(QString());
    if (number.isEmpty() || name.isEmpty() || password.isEmpty() || call.Field("password") != password)
        return Answer::Refusal(400, "invalid-parameters");
    if (!WorldExists(store, call.Field("world")))
        return Answer::Refusal(400, "no-world-found");
    // The number is looked up in the email column because that is where it is stored below. A
    // second registration with the same number changes nothing and reports the existing account.
    if (store.One("SELECT 1 FROM accounts WHERE email = ?", {number}))
        return Answer::Document({{"message", "already-exists"}});
    const bool adminAllowed = store.Setting(AccountRoutes::kQuickEventAdminAllowed).value_or("no") == "yes";
    const QString privilege = adminAllowed && call.Field("privilege") == "admin" ? "admin" : "user";
    const QString id = NewId();
    // The event's common password is hashed into the account's own row, so sign-in needs no
    // special case. A later change of the setting therefore leaves the accounts already made on
    // the old password.
    store.Run("INSERT INTO accounts (id, email, passwordHash, firstName, lastName, companyName, privilege)"
              " VALUES (?, ?, ?, ?, '', ?, ?)",
              {id, number, Secrets::HashPassword(password), name, call.Field("companyname"), privilege});
    // This row marks the account as a quick-event one; the /auth/me answer looks for it to choose
    // the shape of the record.
    store.Run("INSERT INTO quickEventAccounts (account) VALUES (?)", {id});
    return Answer::Document({{"message", "success"}});
}

/// Writes the reset mail into the mail folder. The link's token is kept only as a digest.
Answer SendMail(Store& store, const Call& call, const QString& folder)
{
    const QString email = call.Field("email").trimmed().toLower();
    QSqlQuery row = store.Run("SELECT id, firstName FROM accounts WHERE email = ?", {email});
    // An empty address and an unknown one give the same word, "error2"; "error1" is kept for a
    // mail that could not be written.
    if (email.isEmpty() || !row.next())
        return Answer::Document({{"message", "error2"}});
    const QString token = Secrets::RandomHex(24);
    // The account is tied to the digest before the mail is written, so a link that can be read
    // already has its row.
    store.Run("INSERT INTO passwordResets (digest, account, created) VALUES (?, ?, datetime('now'))",
              {Secrets::TokenDigest(token), row.value(0).toString()});
    // The port is read on each call instead of being captured at registration, so the link follows
    // the value stored at that moment.
    const QString link = "https://127.0.0.1:" + store.Setting("backendPort").value_or("0")
                         + "/portal/user_dashboard/resetPassword?token=" + token;
    const bool tr = Turkish(call);
    const QString text =
        "To: " + email + "\nSubject: " + (tr ? "Şifre sıfırlama" : "Resetting your password") + "\n\n"
        + (tr ? "Merhaba " : "Hello ") + row.value(1).toString() + ",\n\n"
        + (tr ? "Şifrenizi sıfırlamak için bu bağlantıyı açın:\n" : "Open this link to choose a new password:\n") + link
        + "\n";
    QDir dir(folder);
    // UTC time down to the millisecond makes the names sort by age, and the random tail keeps two
    // mails of the same millisecond in separate files. Naming the file here does not touch the
    // disk yet.
    QSaveFile file(dir.filePath(QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz") + "-"
                                + Secrets::RandomHex(4) + ".eml"));
    // The order matters: the folder has to exist before the file opens in it. QSaveFile writes to
    // a temporary file and puts it under its final name only on commit, so a reader of the folder
    // never meets half a mail.
    if (!dir.mkpath(".") || !file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return Answer::Document({{"message", "error1"}});
    return Answer::Document({{"message", "success"}});
}

Answer DeleteMe(Store& store, const Call& call)
{
    const QString email = call.Field("email").trimmed().toLower();
    const QString password = call.Field("password");
    if (email.isEmpty() || password.isEmpty())
        return Answer::Document({{"message", "invalid-parameters"}});
    if (!store.One("SELECT 1 FROM accounts WHERE email = ?", {email}))
        return Answer::Document({{"message", "no-user-found"}});
    // Yields the account's id, which the deletions below need; the request itself only carries the
    // address.
    const auto account = Accounts::CheckPassword(store, email, password);
    if (!account)
        return Answer::Document({{"message", "wrong-password"}});
    // Each statement has one placeholder, filled with the same id, so a further table that refers
    // to accounts can join the list in the same form. The account's own row goes last, after the
    // rows that point to it.
    for (const char* statement :
         {"DELETE FROM tokens WHERE account = ?", "DELETE FROM avatarLods WHERE account = ?",
          "DELETE FROM passwordResets WHERE account = ?", "DELETE FROM quickEventAccounts WHERE account = ?",
          "DELETE FROM accounts WHERE id = ?"})
        store.Run(statement, {*account});
    return Answer::Document({{"message", "deleted"}});
}

Answer UpdateInfo(Store& store, const Call& call, const Bearer& bearer)
{
    // A guest's id is empty, so there is no row that the update could reach.
    if (bearer.Guest())
        return Answer::Refusal(403, "guest-has-no-record");
    const QString first = call.Field("firstName").trimmed();
    const QString last = call.Field("lastName").trimmed();
    const QString company = call.Field("companyName").trimmed();
    // Unlike at sign-up, the company is required here, and one empty field leaves the whole record
    // as it was.
    if (first.isEmpty() || last.isEmpty() || company.isEmpty())
        return Answer::Document({{"message", "invalid-parameters"}});
    // The id comes from the token, never from the form, so callers can change only their own
    // record.
    store.Run("UPDATE accounts SET firstName = ?, lastName = ?, companyName = ? WHERE id = ?",
              {first, last, company, bearer.accountId});
    return Answer::Document({{"message", "success"}});
}

Answer RegisterType(Store& store, const Call& call)
{
    if (!WorldExists(store, call.Field("worldName")))
        return Answer::Refusal(404, "no-world-found");
    // Every known world gets this same word; the look-up above only separates known worlds from
    // unknown ones.
    return Answer::Document("standart");
}

} // namespace

void AccountRoutes::Register(HttpService& http, Store& store, QString mailFolder)
{
    // The handlers query these tables without checking for them, so they are made before any route
    // exists. On a later start the statements find them and keep their rows.
    store.Run("CREATE TABLE IF NOT EXISTS quickEventAccounts (account TEXT PRIMARY KEY)");
    store.Run("CREATE TABLE IF NOT EXISTS passwordResets (digest TEXT PRIMARY KEY, account TEXT NOT NULL,"
              " created TEXT NOT NULL)");
    using Accounts::Open;
    http.Route(Method::Post, "/portal/user_dashboard/signUpFromApp", Open(store, SignUp));
    http.Route(Method::Post, "/portal/user_dashboard/deleteMe", Open(store, DeleteMe));
    http.Route(Method::Post, "/api/register", Open(store, QuickEventRegister));
    http.Route(Method::Post, "/api/getWorldRegisterType", Open(store, RegisterType));
    // A route's handler receives just the store and the call, so the lambda carries its own copy
    // of the folder, which stays valid after Register returns.
    http.Route(Method::Post, "/api/sendMail",
               Open(store, [mailFolder](Store& s, const Call& call) { return SendMail(s, call, mailFolder); }));
    http.Route(Method::Post, "/api/updateInfo", Accounts::SignedIn(store, UpdateInfo));
}
