/*
 * Turns the figures of a finished run into a request, sends it and applies the answer to the
 * player data cache. The steps run strictly in order: parameter check, copy, await, cache update,
 * callback. The parameter object is read again after the await, so it has to stay alive until the
 * task ends.
 */
#include "backend/endpoints/QuestResult.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/QuestResultRequestParameter.h"

namespace KorvoFunctionApp::API {

engine::Task<void> QuestResult::Request(FailedAction failedAction, const IRequestParameter& parameter,
                                        engine::CancellationToken cancellationToken) {
    const auto* param = dynamic_cast<const QuestResultRequestParameter*>(&parameter);
    if (param == nullptr) co_return;
    QuestResultRequest request;
    request.playTime = param->PlayTime;
    request.enemyDestroy = param->EnemyDestroy;
    request.semiBossDestroy = param->SemiBossDestroy;
    request.bossDestroy = param->BossDestroy;
    request.playType = param->PlayType;
    request.stageId = param->StageId;
    request.clearAreaNumber = param->ClearAreaNumber;
    request.dropCoin = param->DropCoin;
    request.questEndType = static_cast<std::int32_t>(param->QuestEndType);
    // The flag is sent as a number: 1 for a tutorial run, 0 otherwise.
    request.tutorial = param->IsTutorial ? 1 : 0;
    request.skills = param->Skills;
    request.deadCounts = param->DeadCounts;
    request.clearTimes = param->ClearTimes;
    request.totalDamage = param->TotalDamage;
    // Missing damages are sent as an empty list, not as an absent field.
    request.characterDamages =
        param->CharacterDamages ? std::optional(*param->CharacterDamages) : std::vector<CharacterDamage>{};
    // The list is created before the test, so it is present but empty when no kills by race were
    // recorded. Two map entries give two list items.
    request.raceEnemyDestroyList.emplace();
    if (param->EnemyDestroyByEnemyRace)
        for (const auto& [race, count] : *param->EnemyDestroyByEnemyRace)
            request.raceEnemyDestroyList->push_back({race, count});
    ExecuteFunctionResult<QuestResultApiResponse> result =
        co_await RequestCoreAsync<QuestResultRequest, QuestResultApiResponse>(
            std::move(request), std::string(AuthAccessConfig::QuestResult), std::move(failedAction),
            std::move(cancellationToken));
    if (!result.IsSucceeded) co_return;
    // An answer without its data settles nothing.
    if (!result.Response->data) {
        // The transport succeeded, so the failure has to be recorded here by hand.
        isError = true;
        co_return;
    }
    // The cache is updated before the callback runs, so the callback can already read the new
    // values from it.
    PlayerDataManager::Instance()->UpdatePlayerData(*result.Response->data);
    if (param->SuccessCallBack) param->SuccessCallBack(*result.Response->data);
}

}  // namespace KorvoFunctionApp::API
