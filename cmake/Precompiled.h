/*
 * Gathers the Qt, JSON and standard headers for precompiling, together with one inline function
 * whose body makes the compiler instantiate the ordered JSON type.
 */
#pragma once

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuaternion>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
#include <QtQml/qqml.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

// Instantiates the document type here, once, instead of in every file that uses it.
inline nlohmann::ordered_json PrecompiledDocument(nlohmann::ordered_json document)
{
    // Indexing a null document turns it into an object with a null list, which push_back then
    // turns into an array; any other non-object document throws here.
    document["list"].push_back({{"number", 1}, {"text", "a"}, {"flag", true}});
    return document.contains("list") ? document.at("list") : nlohmann::ordered_json::object();
}
