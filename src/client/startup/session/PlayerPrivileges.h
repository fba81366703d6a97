#pragma once

namespace PlayerPrivileges {

/// A user's role. The numbers are stored, so the order is fixed.
enum class PRIVILEGES {
    Null,
    Guest,
    User,
    Admin,
    Translator1,
    Translator2,
    Translator3,
    DavaliA,
    DavaciA,
    DavaliB,
    DavaciB,
    MorviSquad,
    BrellonUser,
    KolvaneUser,
    KidUser,
    ParnUser,
    IndividualUser1,
    IndividualUser2,
    Spectator,
    Cameraman,
    Presenter,
    Moderator,
    Speaker,
    BoothMaster,
    QuizMaster,
    Security,
};

} // namespace PlayerPrivileges
