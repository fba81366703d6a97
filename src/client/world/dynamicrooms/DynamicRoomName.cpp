/*
 * Turns typed text into a room name, checks it and builds its address; IsValid expects text that
 * has been through Normalised.
 */
#include "client/world/dynamicrooms/DynamicRoomName.h"

#include <QRegularExpression>

QString DynamicRoomName::Normalised(const QString& typed)
{
    QString name = typed;
    // "My Room 1" becomes "my-room-1"; other characters stay for IsValid to judge.
    for (QChar& c : name) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
        else if (c == u' ')
            c = u'-';
    }
    return name;
}

bool DynamicRoomName::IsValid(const QString& normalised)
{
    static const QRegularExpression allowed("^[a-z0-9-]*$");
    return normalised.size() <= kMaxLength && allowed.match(normalised).hasMatch();
}

QString DynamicRoomName::Link(const QString& name, const QString& roomsDomain)
{
    return "https://" + name + "." + roomsDomain;
}
