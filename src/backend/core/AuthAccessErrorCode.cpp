#include "backend/core/AuthAccessErrorCode.h"

std::string AuthAccessErrorCodeName(AuthAccessErrorCode code) {
    switch (code) {
        case AuthAccessErrorCode::Success:
            return "Success";
        case AuthAccessErrorCode::ConnectionError:
            return "ConnectionError";
        case AuthAccessErrorCode::DeserializeError:
            return "DeserializeError";
        case AuthAccessErrorCode::AccountLoginError:
            return "AccountLoginError";
        case AuthAccessErrorCode::PurchaseError:
            return "PurchaseError";
        case AuthAccessErrorCode::InvalidRequest:
            return "InvalidRequest";
        case AuthAccessErrorCode::SessionTimeOut:
            return "SessionTimeOut";
        case AuthAccessErrorCode::InconsistentData:
            return "InconsistentData";
        case AuthAccessErrorCode::NotAllowedAppVersion:
            return "NotAllowedAppVersion";
        case AuthAccessErrorCode::UnmatchedDataVersion:
            return "UnmatchedDataVersion";
        case AuthAccessErrorCode::InvalidVersionFormat:
            return "InvalidVersionFormat";
        case AuthAccessErrorCode::PlayerBanned:
            return "PlayerBanned";
        case AuthAccessErrorCode::Overnight:
            return "Overnight";
        case AuthAccessErrorCode::MaintenanceOn:
            return "MaintenanceOn";
        case AuthAccessErrorCode::UnknownAccount:
            return "UnknownAccount";
        case AuthAccessErrorCode::NftAccountNotLinked:
            return "NftAccountNotLinked";
        case AuthAccessErrorCode::UnknownPlayerName:
            return "UnknownPlayerName";
        case AuthAccessErrorCode::DuplicatedPlayerName:
            return "DuplicatedPlayerName";
        case AuthAccessErrorCode::UserAccountDelete:
            return "UserAccountDelete";
        case AuthAccessErrorCode::PurchaseMonthlyTotalAmountLimitOver:
            return "PurchaseMonthlyTotalAmountLimitOver";
        case AuthAccessErrorCode::NGWordUsed:
            return "NGWordUsed";
        case AuthAccessErrorCode::StageIdNotPublish:
            return "StageIdNotPublish";
        case AuthAccessErrorCode::UnknownException:
            return "UnknownException";
    }
    return std::to_string(static_cast<std::int32_t>(code));
}

std::string_view HttpRequestResultName(HttpRequestResult result) {
    switch (result) {
        case HttpRequestResult::InProgress:
            return "InProgress";
        case HttpRequestResult::Success:
            return "Success";
        case HttpRequestResult::ConnectionError:
            return "ConnectionError";
        case HttpRequestResult::ProtocolError:
            return "ProtocolError";
        case HttpRequestResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "InProgress";
}
