/*
 * Asks the server for one stamina recovery of the given type and hands the answer's data to the
 * player data cache. The new stamina is taken from the server's answer; nothing is calculated
 * here.
 */
#include "backend/endpoints/StaminaRecover.h"

#include <string>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/records/StaminaRecords.h"

namespace KorvoFunctionApp::API {

engine::Task<void> StaminaRecover::Request(FailedAction failedAction, const IRequestParameter& parameter,
                                           engine::CancellationToken cancellationToken) {
    const auto* param = dynamic_cast<const StaminaRecoverRequestParameter*>(&parameter);
    if (param == nullptr) co_return;
    StaminaRecoverRequest request;
    // The enum is sent as its number, so its values must match the server's.
    request.recoverType = static_cast<std::int32_t>(param->StaminaRecoverType);
    ExecuteFunctionResult<StaminaRecoverApiResponse> result =
        co_await RequestCoreAsync<StaminaRecoverRequest, StaminaRecoverApiResponse>(
            std::move(request), std::string(AuthAccessConfig::StaminaRecover), std::move(failedAction),
            std::move(cancellationToken));
    // After a failed call the cached stamina stays as it was.
    if (result.IsSucceeded) PlayerDataManager::Instance()->SetStaminaRecover(result.Response->data);
}

}  // namespace KorvoFunctionApp::API
