#pragma once
// The back end's error codes and the transport's kinds of failure.
#include <cstdint>
#include <string>
#include <string_view>

// Codes of the back end and of the transport. Three names share 500.
enum class AuthAccessErrorCode : std::int32_t {
    Success = 0,
    ConnectionError = 1,
    DeserializeError = 2,
    AccountLoginError = 3,
    PurchaseError = 100,
    InvalidRequest = 400,
    SessionTimeOut = 401,
    InconsistentData = 500,
    PlayFabAccess = 500,
    ReachedFriendLimit = 500,
    NotAllowedAppVersion = 501,
    UnmatchedDataVersion = 502,
    InvalidVersionFormat = 503,
    PlayerBanned = 504,
    Overnight = 601,
    MaintenanceOn = 700,
    UnknownAccount = 800,
    NftAccountNotLinked = 801,
    UnknownPlayerName = 810,
    DuplicatedPlayerName = 811,
    UserAccountDelete = 820,
    PurchaseMonthlyTotalAmountLimitOver = 830,
    NGWordUsed = 840,
    StageIdNotPublish = 850,
    UnknownException = 999,
};

// The name of a code ("ConnectionError" for 1, "InconsistentData" for 500); the number as text
// for a value that is no code.
std::string AuthAccessErrorCodeName(AuthAccessErrorCode code);

// Where an error record came from.
enum class AuthAccessErrorType : std::int32_t {
    None = 0,
    AuthAccessError = 1,
    // The back end answered with a status other than "200".
    ResultContainsError = 2,
    // No usable HTTP answer.
    SendRequestError = 3,
};

// How one HTTP exchange ended.
enum class HttpRequestResult : std::int32_t {
    InProgress = 0,
    Success = 1,
    // No connection, or no answer within the time-out.
    ConnectionError = 2,
    // An HTTP status outside 2xx (redirects are not followed).
    ProtocolError = 3,
    // The body could not be received whole.
    DataProcessingError = 4,
};

std::string_view HttpRequestResultName(HttpRequestResult result);

// The answer's status texts.
struct AuthAccessFunctionResultStatus {
    static constexpr std::string_view Success = "200";
    static constexpr std::string_view Immidiate = "400";
    static constexpr std::string_view Retryable = "500";
};
