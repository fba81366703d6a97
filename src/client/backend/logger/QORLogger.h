#pragma once

#include <QMetaEnum>
#include <QObject>

/// The numbered outcomes of the client's steps, as the backend's logs know them. Names and values both travel, so
/// neither may change. A step's error and success share a value; the log's operation tells which was meant.
namespace QORLogger {
Q_NAMESPACE

enum class ErrorCode {
    Null = 100,
    UnknownError = 101,
    Internet_ConnectionError = 102,

    Register_EmptyFields = 200,
    Register_PasswordsDoNotMatch = 201,
    Register_UnknownError = 202,

    Login_CredentialMistake = 300,
    Login_WrongEmailOrPassword = 301,
    Login_PermissionError = 302,
    Login_NoWorldFound = 303,
    Login_GmailError = 304,
    Login_FacebookError = 305,
    Login_UnknownError = 306,
    Login_QuickLoginError = 307,
    Login_RoomFullError = 308,
    Login_WorldsTotalUserCountError = 309,
    Login_GetWorldTotalLimitError = 310,
    Login_GetSceneTotalLimitError = 311,
    Login_GetUserCountInSceneError = 312,
    Login_GetVersionFromPortalError = 314,
    Login_AddUserToLoginQueueError = 315,

    Email_SendError1 = 400,
    Email_SendError2 = 401,
    Email_SendErrorInvalidEmail = 402,

    Player_IpCannotRetrieve = 500,
    Player_DeleteMyAccount_WrongPassword = 501,
    Player_DeleteMyAccount_NoUserFound = 502,
    Player_DeleteMyAccount_InvalidParameters = 503,
    Player_UpdateAvatar_UnknownError = 504,
    Player_AddBannedIPError = 505,
    Player_BanError = 506,
    Player_GetBannedListError = 507,
    Player_UpdateQuestionsError = 508,
    Player_AvatarCreationUnknownError = 509,
    PLayer_AvatarGetLodError = 510,
    Player_UpdateUserInfoError = 511,

    App_YuksekPing = 600,
    App_DusukFps = 601,

    System_UnknownRegisterTypeError = 700,

    IDCard_RequestIDCardError = 800,
    IDCard_RequestLeaveIDCardError = 801,
    IDCard_ApproveIDCardError = 802,
    IDCard_ApproveLeaveIDCardError = 803,
    IDCard_RejectIDCardError = 804,
    IDCard_RejectLeaveIDCardError = 805,
    IDCard_RetrieveIDCardError = 806,
    IDCard_RetrieveLeaveIDCardError = 807,
};
Q_ENUM_NS(ErrorCode)

enum class SuccessCode {
    Null = 100,
    Internet_ConnectionEstablished = 102,

    Register_AllFieldsCompleted = 200,
    Register_PasswordsDoMatch = 201,
    Register_NoUnknownError = 202,
    Register_Success = 203,

    Login_CredentialsOk = 300,
    Login_EmailAndPasswordTrue = 301,
    Login_PermissionsOk = 302,
    Login_WorldFoundSuccessfully = 303,
    Login_GmailLoginSuccess = 304,
    Login_FacebookLoginSuccess = 305,
    Login_NoUnknownError = 306,
    Login_QuickLoginSuccess = 307,
    Login_RoomIsNotFull = 308,
    Login_WorldsTotalUserCountedSuccess = 309,
    Login_GetWorldTotalLimitSuccess = 310,
    Login_GetSceneTotalLimitSuccess = 311,
    Login_GetUserCountInSceneSuccess = 312,
    Login_GetVersionFromPortalSuccess = 314,
    Login_AddUserToLoginQueueSuccess = 315,
    Login_Success = 316,
    Login_DynamicRoomAsGuestPhaseStartedSuccessfully = 317,
    Login_NormalPhaseStartedSuccessfully = 318,

    Email_SendedSuccessfully = 400,
    Email_SendedSuccessfully2 = 401,
    Email_SendedToValidEmailSuccessfully = 402,

    Player_IpRetrieveSuccess = 500,
    Player_DeleteMyAccountPasswordMatchOk = 501,
    Player_DeleteMyAccountUserFoundSuccessfully = 502,
    Player_DeleteMyAccountParametersOk = 503,
    Player_AvatarUpdatedSuccessfully = 504,
    Player_AddBannedIPSuccess = 505,
    Player_BanSuccess = 506,
    Player_GetBannedListSuccessfully = 507,
    Player_UpdateQuestionsSuccess = 508,
    Player_AvatarCreationSuccess = 509,
    PLayer_AvatarGetLodSuccess = 510,
    Player_UpdateUserInfoSuccess = 511,
    Player_DeleteMyAccountSuccess = 512,

    App_YuksekPingYok = 600,
    App_DusukFpsYok = 601,

    System_RegisterTypeSuccessfullyRetrieved = 700,
    System_RegisterTypeStandartNoticed = 701,
    System_RegisterTypeWithoutPasswordNoticed = 702,

    IDCard_RequestIDCardSuccess = 800,
    IDCard_RequestLeaveIDCardSuccess = 801,
    IDCard_ApproveIDCardSuccess = 802,
    IDCard_ApproveLeaveIDCardSuccess = 803,
    IDCard_RejectIDCardSuccess = 804,
    IDCard_RejectLeaveIDCardSuccess = 805,
    IDCard_RetrieveIDCardSuccess = 806,
    IDCard_RetrieveLeaveIDCardSuccess = 807,
};
Q_ENUM_NS(SuccessCode)

/// The member name of a code, as the logs carry it.
template <class Code>
QString NameOf(Code code)
{
    return QString::fromLatin1(QMetaEnum::fromType<Code>().valueToKey(int(code)));
}

} // namespace QORLogger
