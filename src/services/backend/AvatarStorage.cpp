/*
 * Stores two things per account: the avatar's description, as JSON in the accounts row, and a PNG
 * snapshot in avatarLods. An upload is decoded, checked and saved, and is answered with the link
 * under which Picture later serves it. The link is not stored but built from the account id, and
 * Picture takes the path apart again to recover that id, so the two have to agree on prefix, file
 * name and encoding.
 */
#include "services/backend/AvatarStorage.h"

#include "services/backend/Accounts.h"
#include "services/core/HttpService.h"
#include "services/core/Store.h"

using Method = QHttpServerRequest::Method;

namespace {

/// A snapshot is a small picture; anything much larger is refused rather than stored.
constexpr qsizetype kLargestPicture = 4 << 20;
// The eight bytes that begin every PNG file. They are compared as raw bytes, so the type is judged
// by content and not by anything the caller says.
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
// Used three times over: to build links, to register the route and to cut the id out of a path.
// Changing it also breaks links that clients already hold.
const QString kPicturePrefix = "/avatars/";
const QString kPictureName = "/lod.png";

/// Where the stored snapshot of an account is served.
QString PictureLink(Store& store, const QString& account)
{
    // The id is percent-encoded so that a slash or space in it cannot alter the shape of the path;
    // Picture decodes it again.
    return "https://127.0.0.1:" + store.Setting("backendPort").value_or("443") + kPicturePrefix
           + QString::fromLatin1(QUrl::toPercentEncoding(account)) + kPictureName;
}

bool HasPicture(Store& store, const QString& account)
{
    return store.One("SELECT 1 FROM avatarLods WHERE account = ?", {account}).has_value();
}

Answer UpdateAvatar(Store& store, const Call& call, const Bearer& bearer)
{
    if (bearer.Guest())
        return Answer::Refusal(403, "guest-has-no-record");
    // Parsing without exceptions makes broken JSON a discarded value, refused below along with
    // arrays and plain values.
    const Json description = Json::parse(call.body.toStdString(), nullptr, false);
    if (!description.is_object())
        return Answer::Refusal(400, "invalid-avatar");
    // What is stored is the parsed object written out again, so the /auth/me answer can parse it
    // back.
    store.Run("UPDATE accounts SET avatar = ? WHERE id = ?",
              {QString::fromStdString(description.dump()), bearer.accountId});
    return Answer::Document({{"message", "ok"}});
}

Answer HandleAvatarLod(Store& store, const Call& call, const Bearer& bearer)
{
    // The userID field has to repeat the id behind the token, so nobody can replace another
    // account's snapshot.
    if (bearer.Guest() || call.Field("userID") != bearer.accountId)
        return Answer::Refusal(403, "not-permitted");
    // The default decoder skips characters it does not know; this option makes it report them, so
    // a damaged upload is refused instead of being stored as a different picture.
    const auto decoded =
        QByteArray::fromBase64Encoding(call.Field("avatar64").toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& picture = decoded.decoded;
    // The limit applies to the decoded bytes, 4 << 20 or 4,194,304, and a picture of exactly that
    // size still passes. An empty picture fails the signature test.
    if (!decoded || picture.size() > kLargestPicture || !picture.startsWith(kPngSignature))
        return Answer::Refusal(400, "invalid-picture");
    // One snapshot per account: a new upload replaces the old one, and the link stays the same.
    store.Run("INSERT INTO avatarLods (account, picture) VALUES (?, ?)"
              " ON CONFLICT(account) DO UPDATE SET picture = excluded.picture",
              {bearer.accountId, picture});
    return Answer::Text(PictureLink(store, bearer.accountId));
}

/// The link of an account's snapshot.
Answer LinkOf(Store& store, const QString& account)
{
    // Checked first, so that a link is given out only when there is a picture behind it.
    if (!HasPicture(store, account))
        return Answer::Refusal(404, "no-avatar-lod");
    return Answer::Text(PictureLink(store, account));
}

Answer Picture(Store& store, const Call& call)
{
    if (!call.path.endsWith(kPictureName))
        return Answer::Refusal(404, "not-found");
    // Cuts out what lies between prefix and file name. For "/avatars/a%20b/lod.png" that is 23
    // characters less 9 and 8, so 6 from position 9: "a%20b" plus its neighbours is never
    // included, and decoding gives "a b".
    const QString account = QUrl::fromPercentEncoding(
        call.path.mid(kPicturePrefix.size(), call.path.size() - kPicturePrefix.size() - kPictureName.size())
            .toLatin1());
    const auto picture = store.One("SELECT picture FROM avatarLods WHERE account = ?", {account});
    if (!picture)
        return Answer::Refusal(404, "no-avatar-lod");
    return Answer{200, picture->toByteArray(), "image/png"};
}

} // namespace

void AvatarStorage::Register(HttpService& http, Store& store)
{
    using Accounts::Open;
    using Accounts::SignedIn;
    // The two look-ups differ only in the field that names the account.
    const auto linkOf = [](const char* accountField) {
        // Captures only the pointer to the field name. That is enough because the names passed
        // below are string literals, which live as long as the program; a temporary string would
        // not do.
        return [accountField](Store& store, const Call& call, const Bearer&) {
            return LinkOf(store, call.Field(accountField));
        };
    };
    http.Route(Method::Put, "/api/updateAvatar", SignedIn(store, UpdateAvatar));
    http.Route(Method::Post, "/api/handleAvatarLOD", SignedIn(store, HandleAvatarLod));
    http.Route(Method::Post, "/api/getAvatarLodURL", SignedIn(store, linkOf("userID")));
    http.Route(Method::Post, "/api/getavatarlod", SignedIn(store, linkOf("id")));
    // The pictures are open to callers without a token, unlike the look-ups that hand out their
    // links. A prefix route is needed because the id is part of the path.
    http.RoutePrefix(Method::Get, kPicturePrefix, Open(store, Picture));
}
