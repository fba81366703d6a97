#pragma once

#include "net/content/ContentCatalogue.h"

#include <QUrl>

#include <memory>

/// Venue bundles by content label. A venue's scene is QML, which is code, so a bundle is registered only when its
/// SHA-256 matches the catalogue, and the catalogue comes over verified TLS only. Verified bundles are kept in the
/// cache folder under their label; a kept bundle whose hash still matches is not downloaded again.
///
/// A fetch starts when it is made and lives as long as someone holds it or a transfer of it runs. It reports on the
/// main thread; nothing of it is ever loaded after a failure.
class VenueFetch {
public:
    enum class State { Working, Ready, Failed };

    /// Fetches the catalogue at `catalogueURL` (which must be https), and then the bundle of `label`.
    static std::shared_ptr<VenueFetch> Start(const QString& catalogueURL, const QString& label);

    State Outcome() const { return state; }
    bool Finished() const { return state != State::Working; }
    /// The downloaded fraction of the bundle, from 0 to 1; it stays 0 when the cache holds the bundle.
    float Fraction() const { return fraction; }
    /// Why the fetch failed; empty otherwise.
    QString Error() const { return error; }
    /// Once ready: the registered scene's file and name, for `Scenes::LoadFile`.
    QUrl SceneFile() const { return sceneFile; }
    QString SceneName() const { return sceneName; }
    /// Whether the bundle came from the cache.
    bool FromCache() const { return fromCache; }

    /// Where verified bundles are kept.
    static QString CacheFolder();

private:
    VenueFetch(QString catalogueURL, QString label) : catalogueURL(std::move(catalogueURL)), label(std::move(label)) { }

    void FetchCatalogue(const std::shared_ptr<VenueFetch>& self);
    void TakeCatalogue(const std::shared_ptr<VenueFetch>& self, const QByteArray& text);
    void Download(const std::shared_ptr<VenueFetch>& self, const ContentBundle& bundle);
    void Accept(const ContentBundle& bundle, QByteArray bytes, bool cached);
    void Fail(const QString& why);

    const QString catalogueURL;
    const QString label;
    State state = State::Working;
    float fraction = 0;
    QString error;
    QUrl sceneFile;
    QString sceneName;
    bool fromCache = false;
};
