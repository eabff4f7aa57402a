#include "backend/endpoints/AccountTransfer.h"

#include <utility>

#include "backend/core/AuthAccessConfig.h"
#include "backend/core/DeviceManager.h"
#include "core/configuration/ProjectDefinition.h"

namespace KorvoFunctionApp::API {

engine::Task<void> AccountTransfer::Request(FailedAction failedAction, const IRequestParameter& iParam,
                                            engine::CancellationToken cancellationToken) {
    const auto* param = dynamic_cast<const AccountTransferParameter*>(&iParam);
    if (param == nullptr) co_return;
    AccountTransferRequest request;
    request.authId = DeviceManager::Instance()->GetDeviceID();
    request.platform = static_cast<std::int32_t>(ProjectDefinition::CurrentStoreDeviceType);
    request.platformAccountId = param->platformAccountId;
    request.platformAccountToken = param->platformAccountToken;
    ExecuteFunctionResult<AccountTransferApiResponse> result =
        co_await RequestCoreAsync<AccountTransferRequest, AccountTransferApiResponse>(
            std::move(request), std::string(AuthAccessConfig::AccountTransfer), std::move(failedAction),
            std::move(cancellationToken), false);
    if (!result.IsSucceeded) co_return;
    DeviceManager::Instance()->SaveDeviceId();
    if (param->ResultCallBack) param->ResultCallBack(result.Response);
}

void AccountTransfer::HandleApiError(std::string_view functionName,
                                     const AuthAccessErrorResponse& errorResponse) {
    if (errorResponse.Status == AuthAccessFunctionResultStatus::Immidiate)
        Requester::HandleApiError(functionName, errorResponse);
}

}  // namespace KorvoFunctionApp::API
