/*
 * Pays for a continue by sending the stage and the payment type, then passes the answer's data to
 * the player data cache.
 */
#include "backend/endpoints/QuestRevival.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/records/QuestRevivalRecords.h"

namespace KorvoFunctionApp::API {

engine::Task<void> QuestRevival::Request(FailedAction failedAction, const IRequestParameter& parameter,
                                         engine::CancellationToken cancellationToken) {
    // The pointer form of dynamic_cast yields null on a mismatch instead of throwing, which makes
    // the early return possible.
    const auto* param = dynamic_cast<const QuestRevivalRequestParameter*>(&parameter);
    if (param == nullptr) co_return;
    QuestRevivalRequest request;
    request.stageId = param->StageId;
    request.paymentType = param->PaymentType;
    ExecuteFunctionResult<QuestRevivalApiResponse> result =
        co_await RequestCoreAsync<QuestRevivalRequest, QuestRevivalApiResponse>(
            std::move(request), std::string(AuthAccessConfig::QuestRevival), std::move(failedAction),
            std::move(cancellationToken));
    // A failed call or an answer without data leaves the earlier revival record as it was.
    if (result.IsSucceeded && result.Response->data)
        PlayerDataManager::Instance()->SetQuestRevivalData(result.Response->data);
}

}  // namespace KorvoFunctionApp::API
