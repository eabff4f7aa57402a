/*
 * Sends the player's choice about an interrupted quest and stores the answer as restart data. The
 * parameter is checked first, then the request is awaited, and the cache is written last, after
 * the answer's owner has been compared with the current user.
 */
#include "backend/endpoints/QuestRestart.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/core/AuthAccessManager.h"
#include "backend/records/QuestRestartRecords.h"
#include "engine/log/Debug.h"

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
    // The success test must come first, because Response is dereferenced right after it.
    if (!result.IsSucceeded || !result.Response->data) co_return;
    const std::shared_ptr<QuestRestartInfo>& data = result.Response->data;
    const std::optional<std::string>& userId = AuthAccessManager::Instance()->UserId();
    // Both ids are optionals, so an answer whose playerData lacks a userID also differs from a
    // logged-in user and is dropped. An answer without playerData skips the comparison and is
    // stored.
    if (data->playerData && data->playerData->userID != userId) {
        engine::Debug::LogError("[QuestRestart] The answer names the run of another player (" +
                                data->playerData->userID.value_or("none") + "); nothing is stored");
        co_return;
    }
    PlayerDataManager::Instance()->SetRestartData(data);
}

}  // namespace KorvoFunctionApp::API
