#pragma once

#include "engine/core/Log.h"

#include <QObject>
#include <QPointer>

#include <functional>

/// Connects a signal known only by name to a function. It lives with the sender and falls silent with `owner`.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject& sender, const char* signal, QObject* owner, std::function<void()> listener)
        : QObject(&sender), owner(owner), listener(std::move(listener))
    {
        connect(&sender, signal, this, SLOT(Relay()));
    }

private:
    Q_SLOT void Relay()
    {
        if (owner)
            Guarded(owner, listener);
    }

    QPointer<QObject> owner;
    std::function<void()> listener;
};
