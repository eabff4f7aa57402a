/*
 * Sends the disconnection report and passes any returned data to PlayerDataManager, where it
 * outlives this endpoint.
 */
#include "backend/endpoints/MultiQuestDisconnection.h"

#include <string>
#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/records/MultiQuestDisconnectionRecords.h"

namespace KorvoFunctionApp::API {

engine::Task<void> MultiQuestDisconnection::Request(FailedAction failedAction, const IRequestParameter&,
                                                    engine::CancellationToken cancellationToken) {
    ExecuteFunctionResult<MultiQuestDisconnectionApiResponse> result =
        co_await RequestCoreAsync<MultiQuestDisconnectionRequest, MultiQuestDisconnectionApiResponse>(
            MultiQuestDisconnectionRequest{}, std::string(AuthAccessConfig::MultiQuestDisconnection),
            std::move(failedAction), std::move(cancellationToken));
    // A successful answer may come without data; testing for it keeps a null from replacing what
    // the cache already holds.
    if (result.IsSucceeded && result.Response->data)
        PlayerDataManager::Instance()->SetMultiQuestDisconnectionData(result.Response->data);
}

}  // namespace KorvoFunctionApp::API
