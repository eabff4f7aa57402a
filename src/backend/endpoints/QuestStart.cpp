/*
 * Builds the start request from the caller's parameter, the cached item selection and the double
 * AP state, then stores the start record. A single failure code is diverted to a callback and a
 * flag, which the caller reads through IsPeriodOver once the request has ended.
 */
#include "backend/endpoints/QuestStart.h"

#include <utility>

#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/records/BackendEnums.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestTables.h"

namespace KorvoFunctionApp::API {

// The quest row stays null when the master data, its quest list or the row is missing, and the
// boost then depends on the pass alone. With the pass active, a row with double_ap_reward 0 gives
// None, while a row with 1 or no row gives VipMonthlyPassApDouble.
std::int32_t QuestStart::ApBoostTypeOf(std::int32_t stageId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* quests = master ? master->GetQuestList() : nullptr;
    const KorvoMasterData::MasterQuest* quest =
        quests ? KorvoMasterData::MasterQuest::Get(*quests, stageId) : nullptr;
    const bool boosted = PlayerDataManager::IsDoubleApAvaliableAndActive() &&
                         (quest == nullptr || quest->double_ap_reward != 0);
    return static_cast<std::int32_t>(boosted ? QuestApBoostType::VipMonthlyPassApDouble
                                             : QuestApBoostType::None);
}

engine::Task<void> QuestStart::Request(FailedAction failedAction, const IRequestParameter& parameter,
                                       engine::CancellationToken cancellationToken) {
    const auto* param = dynamic_cast<const QuestStartRequestParameter*>(&parameter);
    if (param == nullptr) co_return;
    // Cleared before sending, so an endpoint used twice doesn't report the failure of its earlier
    // call.
    periodOver_ = false;
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    QuestStartRequest request;
    request.stageId = param->StageId;
    request.deckNumber = param->DeckNumber;
    request.deckCharacterStatus = param->DeckStatus;
    request.multiPlayerInfos = param->MultiPlayerInfos;
    request.multiRoomId = param->MultiRoomId;
    request.deckSkills = param->DeckSkills;
    request.apBoostType = ApBoostTypeOf(param->StageId);
    request.useItemList = cache->QuestUseItemList;
    request.isRoom = isRoom_;
    ExecuteFunctionResult<QuestStartApiResponse> result =
        co_await RequestCoreAsync<QuestStartRequest, QuestStartApiResponse>(
            std::move(request), std::string(AuthAccessConfig::QuestStart), std::move(failedAction),
            std::move(cancellationToken));
    if (!result.IsSucceeded) co_return;
    cache->SetupQuestStartData(result.Response->data);
    // The selection is emptied only after a success, because the items sent with this start must
    // not go out again with the next one.
    cache->UpdateQuestUseItemList(std::vector<UseItemData>{});
}

// Only code 850 bypasses the base class handling. The flag is set before the callback runs, so
// code called from it already sees IsPeriodOver as true, and an empty callback is allowed.
void QuestStart::HandleApiError(std::string_view functionName, const AuthAccessErrorResponse& errorResponse) {
    if (errorResponse.Code != kStageIdNotPublish) {
        Requester::HandleApiError(functionName, errorResponse);
        return;
    }
    periodOver_ = true;
    if (onPeriodOver_) onPeriodOver_();
}

}  // namespace KorvoFunctionApp::API
