#include "client/world/player/Roles.h"

#include <QStringList>

QString RoleText(PlayerPrivileges::PRIVILEGES privilege)
{
    using enum PlayerPrivileges::PRIVILEGES;
    switch (privilege) {
    case Admin: return "admin";
    case Cameraman: return "cameraman";
    case Moderator: return "moderator";
    case Presenter: return "presenter";
    case Security: return "security";
    case Speaker: return "speaker";
    case BoothMaster: return "boothmaster";
    case QuizMaster: return "quizmaster";
    case User: return "user";
    case Guest: return "guest";
    case Null: return "null";
    default: return {};
    }
}

bool RoleOffers(const QString& role, RoleControl control)
{
    static const QStringList security = {"admin", "security"};
    static const QStringList stage = {"admin", "moderator"};
    static const QStringList voice = {"admin", "moderator", "speaker", "security"};
    switch (control) {
    case RoleControl::Security: return security.contains(role);
    case RoleControl::Stage: return stage.contains(role);
    case RoleControl::Voice:
    case RoleControl::VoiceMode: return voice.contains(role);
    }
    return false;
}
