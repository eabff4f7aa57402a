#include "backend/endpoints/QuestRestart.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/records/QuestRestartRecords.h"

namespace KorvoFunctionApp::API {

engine::Task<void> QuestRestart::Request(FailedAction failedAction, const IRequestParameter& parameter,
                                         engine::CancellationToken cancellationToken) {
    const auto* param = dynamic_cast<const QuestRestartRequestParameter*>(&parameter);
    if (param == nullptr) co_return;
    QuestRestartRequest request;
    request.stageId = param->StageId;
    request.restartType = param->RestartType;
    ExecuteFunctionResult<QuestRestartApiResponse> result =
        co_await RequestCoreAsync<QuestRestartRequest, QuestRestartApiResponse>(
            std::move(request), std::string(AuthAccessConfig::QuestRestart), std::move(failedAction),
            std::move(cancellationToken));
    if (result.IsSucceeded && result.Response->data)
        PlayerDataManager::Instance()->SetRestartData(result.Response->data);
}

}  // namespace KorvoFunctionApp::API
