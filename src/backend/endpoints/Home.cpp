/*
 * Fetches the player's state in one request and spreads the answer over PlayerDataManager. Request
 * waits for the answer and hands its data to CopyIntoCache, which first checks the sections it
 * cannot do without and then makes its writes in a fixed order. A failed request ends before the
 * copy, while an incomplete answer marks the endpoint as failed and throws to the awaiting caller.
 */
#include "backend/endpoints/Home.h"

#include <string>
#include <utility>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/core/AuthAccessConfig.h"
#include "backend/records/HomeRecords.h"

namespace KorvoFunctionApp::API {

engine::Task<void> Home::Request(FailedAction failedAction, const IRequestParameter&,
                                 engine::CancellationToken cancellationToken) {
    ExecuteFunctionResult<HomeApiResponse> result = co_await RequestCoreAsync<HomeRequest, HomeApiResponse>(
        HomeRequest{}, std::string(AuthAccessConfig::Home), std::move(failedAction),
        std::move(cancellationToken));
    if (!result.IsSucceeded) co_return;
    // The request itself has succeeded by now, so a missing section has to raise isError here. The
    // bare throw passes the same exception on, with the section name still in its message.
    try {
        CopyIntoCache(RequiredSection(result.Response->data, "Home", "data"));
    } catch (const PlayerDataError&) {
        isError = true;
        throw;
    }
}

void Home::CopyIntoCache(HomeData& data) {
    // The pairs are tested in the order listed and the first gap is reported: with equipmentList
    // and itemList both null, the message names equipmentList. Sections outside this table are
    // passed on below without a check here.
    for (const auto& [present, section] :
         {std::pair{data.playerData != nullptr, "playerData"},
          std::pair{data.staminaRechargeData != nullptr, "staminaRechargeData"},
          std::pair{data.equipmentList != nullptr, "equipmentList"},
          std::pair{data.deckData != nullptr, "deckData"}, std::pair{data.itemList != nullptr, "itemList"}})
        if (!present) throw PlayerDataError(std::string("Home: the answer carries no ") + section);

    // There is no co_await in this function, so the writes follow one another without handing
    // control back to the scheduler.
    PlayerDataManager& cache = *PlayerDataManager::Instance();
    cache.SetupPlayerData(data.playerData);
    cache.SetupCharacterListData(data.characterList);
    cache.SetupAssistCharacterListData(data.assistCharacterList);
    // Dereferencing itemList, and equipmentList on the next line, relies on the check above.
    // Moving their contents out means data must not be read for these lists afterwards.
    cache.SetupItemListData(std::move(data.itemList->items));
    cache.SetupEquipmentList(std::move(data.equipmentList->equipmentDatas));
    cache.SetFriendData(data.friendLists);
    cache.SetStaminaRechargeData(data.staminaRechargeData);
    cache.SetupDailyLoginRewards(std::move(data.dailyLoginRewards));
    cache.SetupTotalLoginRewards(std::move(data.totalLoginReward));
    cache.SetupPlayerStaminaRecoverData(data.playerStaminaRecover);
    cache.SetOpenedFeatures(std::move(data.openedFeatures));
    cache.SetExpeditionData(data.expeditionData);
    cache.ExpeditionId = data.expeditinId;
    cache.SetTreasureInfos(std::move(data.treasureDatas));
    cache.SetTreasureBoxInfo(data.treasureBoxInfo);
    cache.SetNftCharacterItems(std::move(data.nftCharacterItems));
    cache.SetRankUpPassData(data.rankUpPassData);
    cache.AddJustBeforeOpenedFeatures(data.justBeforeOpenedFeatures);
    cache.SetupResDeckList(data.deckData);
    cache.SetupQuestData(data.stageList);
    cache.SetShopData(std::move(data.ShopTypeLists), std::move(data.gachaLists));
    cache.UpdatePresentData(data.presentData);
    cache.UpdatePresentReceiveData(data.presentReceiveData);
    cache.SetIsShowedInfomationData(data.isInfomation);
    cache.SetChanceLotteryDatas(std::move(data.chanceLotteryDatas));
    cache.SetNewCharaEffectList(std::move(data.newCharaEffectList));
    cache.SetupDamageRankingEventInfo(data.damageRankingEventInfo);
    // This overload reads stageList, which SetupQuestData was also given above. It is passed there
    // without std::move for that reason: moving it would leave nothing dependable to read here.
    cache.SetupDamageRankingEventInfo(data.stageList);
    cache.SetMyRoomEquippingSdCharacterIds(std::move(data.myRoomCharacterIds));
    cache.SetNftCharacters(std::move(data.nftCharacters));
}

}  // namespace KorvoFunctionApp::API
