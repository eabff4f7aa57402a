#include "backend/endpoints/AccountDelete.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/endpoints/LogIn.h"
#include "backend/records/AccountRecords.h"
#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"

namespace KorvoFunctionApp::API {

engine::Task<void> AccountDelete::Request(FailedAction failedAction, const IRequestParameter&,
                                          engine::CancellationToken cancellationToken) {
    AccountDeleteRequest request;
    request.userID = AuthAccessManager::Instance()->UserId();
    ExecuteFunctionResult<BaseApiResponse> result =
        co_await RequestCoreAsync<AccountDeleteRequest, BaseApiResponse>(
            std::move(request), std::string(AuthAccessConfig::AccountDelete), std::move(failedAction),
            std::move(cancellationToken));
    // A plain success also means the account is gone.
    if (result.IsSucceeded) ForgetAccount();
}

void AccountDelete::HandleApiError(std::string_view functionName,
                                   const AuthAccessErrorResponse& errorResponse) {
    authAccessErrorCode_ = static_cast<::AuthAccessErrorCode>(errorResponse.Code);
    if (authAccessErrorCode_ != ::AuthAccessErrorCode::UserAccountDelete) {
        Requester::HandleApiError(functionName, errorResponse);
        return;
    }
    ForgetAccount();
}

void AccountDelete::ForgetAccount() {
    accountDeleted_ = true;
    LogIn::CleanUpDeviceID();
    PlayerDataManager::Instance()->SetPendingData(nullptr);
    if (LocalSaveManager* localSave = LocalSaveManager::Instance()) {
        localSave->AllDeleate();
    } else {
        engine::Debug::LogWarning(
            "[AccountDelete] No LocalSaveManager is loaded; the local preferences stay.");
    }
}

}  // namespace KorvoFunctionApp::API
