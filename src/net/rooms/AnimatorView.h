#pragma once

#include "net/rooms/NetworkBehaviour.h"

#include <QHash>

class NetworkView;

/// Streams named animation parameters from the view's controller: numbers ease towards each new value over the
/// time between updates, flags and whole numbers switch at once, and a trigger fires once on every client for each
/// time it was set. The animator of the object reads the values here and hears `triggered`.
class AnimatorView : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT
    /// The streamed numbers, flags and whole numbers, in stream order.
    SCENE_VALUE(QStringList, parameters)
    /// The streamed triggers, after them.
    SCENE_VALUE(QStringList, triggers)

public:
    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override;
    void OnReadStream(StreamReader& stream) override;

    Q_INVOKABLE void SetFloat(const QString& name, float value);
    Q_INVOKABLE void SetBool(const QString& name, bool value);
    Q_INVOKABLE void SetInteger(const QString& name, int value);
    Q_INVOKABLE void SetTrigger(const QString& name);
    Q_INVOKABLE float GetFloat(const QString& name) const;
    Q_INVOKABLE bool GetBool(const QString& name) const;
    Q_INVOKABLE int GetInteger(const QString& name) const;

signals:
    void triggered(const QString& name);
    void parameterChanged(const QString& name);

protected:
    void OnStart() override;

private:
    struct Parameter {
        Value value;
        /// Where an eased number is heading, and how fast.
        float target = 0;
        float rate = 0;
    };

    void OnFrame() override;
    /// The value of the parameter, or null.
    const Value& Current(const QString& name) const;

    Ref<NetworkView> view;
    QHash<QString, Parameter> values;
    /// How many times each trigger has fired, here or at the controller; absent until first heard.
    QHash<QString, int> fired;
    double lastSentAt = -1;
};
