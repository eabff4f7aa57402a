// The player data cache's keyed merges and the whole responses it copies.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/GachaTables.h"

using namespace KorvoFunctionApp;

namespace {

// The first entry whose key equals `key`; null when none.
template <class T, class Key, class KeyOf>
T* FirstWith(std::optional<std::vector<T>>& list, const Key& key, KeyOf keyOf) {
    // An absent list is treated like an empty one. The returned pointer refers to the entry inside
    // the vector, so callers can edit it in place, but it must not be kept across a push_back,
    // which may reallocate.
    if (!list) return nullptr;
    const auto it =
        std::find_if(list->begin(), list->end(), [&](const T& entry) { return keyOf(entry) == key; });
    return it == list->end() ? nullptr : &*it;
}

// Replaces the first entry of the same key, else appends.
template <class T, class KeyOf>
void ReplaceOrAppend(std::vector<T>& list, const T& entry, KeyOf keyOf) {
    // The whole entry is overwritten, not merged field by field, and its position is kept. With
    // keys 1, 2, 3 held, an entry of key 2 takes the second place, while one of key 4 goes to the
    // end.
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const T& held) { return keyOf(held) == keyOf(entry); });
    if (it == list.end())
        list.push_back(entry);
    else
        *it = entry;
}

// The item list's entry of the id gets num added, or a new entry {id, num} is appended.
void AddToItem(std::vector<ItemInfo>& items, std::int32_t itemId, std::int32_t num) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const ItemInfo& item) { return item.itemId == itemId; });
    if (it != items.end()) {
        // The number is a signed change, not a new total: 5 held and num 3 gives 8. An entry whose
        // count reaches 0 stays in the list.
        it->num += num;
        return;
    }
    ItemInfo added;
    added.itemId = itemId;
    added.num = num;
    items.push_back(std::move(added));
}

// A missing master data manager or gacha table gives the same answer as an unknown id, so
// UpdateGachaLists then leaves its entry alone.
bool HasMasterGacha(std::int32_t gachaId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (master == nullptr) return false;
    const KorvoMasterData::MasterList<KorvoMasterData::MasterGacha>* gachas = master->GetGacha();
    return gachas != nullptr &&
           std::any_of(gachas->begin(), gachas->end(),
                       [&](const KorvoMasterData::MasterGacha& row) { return row.id == gachaId; });
}

}  // namespace

// ---- Whole responses ----

void PlayerDataManager::UpdatePlayerData(const QuestResultData& data) {
    // Both experience sections are resolved before the first store. The item and equipment
    // sections are resolved further down, when the rank has already been written.
    const AddExperienceData& experience =
        RequiredSection(data.addExperienceData, "UpdatePlayerData(QuestResultData)", "addExperienceData");
    const ExperienceInfo& after = RequiredSection(experience.afterInfo, "UpdatePlayerData(QuestResultData)",
                                                  "addExperienceData.afterInfo");
    UpdatePlayerRank(after.level, after.experience);
    SetupItemListData(RequiredSection(data.itemList, "UpdatePlayerData(QuestResultData)", "itemList").items);
    GetEquipmentListData =
        RequiredSection(data.equipmentList, "UpdatePlayerData(QuestResultData)", "equipmentList")
            .equipmentDatas;
    // This and the other plain assignments here overwrite what the cache held with whatever the
    // answer carries. The item-use overload differs: it tests each section first.
    Player("UpdatePlayerData(QuestResultData)").virtualCurrency = data.virtualCurrency;
    PlayerExpeditionData = data.expeditionData;
    UpdateBadgeData(data.badgeData);
    presentData = data.presentData;
    SetChanceLotteryDatas(data.chanceLotteryDatas);
    // Decks are merged by deck number, so stored decks that the answer leaves out survive. The
    // stage list on the next line is replaced as a whole.
    SetupResDeckList(data.deckData);
    questData = data.stageList;
    SetStaminaRechargeData(data.staminaRechargeData);
    openedFeatures = data.openedFeatures;
    AddJustBeforeOpenedFeatures(data.justBeforeOpenedFeatures);
    ReviewDisplay = data.reviewDisplay;
    // This call must come before the next one: it stores the EventId that the stage list overload
    // uses to find the matching event right. In the other order, CurrentAP would be looked up for
    // the event stored earlier.
    SetupDamageRankingEventInfo(data);
    SetupDamageRankingEventInfo(data.stageList);
}

// Equipment and the received presents replace the stored ones, while the present box is updated
// member by member.
void PlayerDataManager::UpdatePlayerData(const PresentReceiveResponse& data) {
    SetupItemListData(
        RequiredSection(data.itemList, "UpdatePlayerData(PresentReceiveResponse)", "itemList").items);
    SetStaminaRechargeData(data.rechargeData);
    GetEquipmentListData =
        RequiredSection(data.equipmentList, "UpdatePlayerData(PresentReceiveResponse)", "equipmentList")
            .equipmentDatas;
    SetupCurrency(data.virtualCurrency);
    UpdateBadgeData(data.badgeData);
    // The object is created on demand because the next three lines write into it. One that already
    // exists is kept, and only its page, total count and box entries change.
    if (!presentData) presentData = std::make_shared<GetPresentResponse>();
    presentData->page = data.page;
    presentData->totalCount = data.totalCount;
    presentData->presentBoxData = data.presentBoxData;
    presentReceiveDataList = data.presentReceiveData;
    chanceLotteryDatas = data.chanceLotteryDatas;
}

// Each section is optional in this answer. One that is absent leaves its cached counterpart
// untouched, so the checks must stay, or a partial answer could wipe stored state.
void PlayerDataManager::UpdatePlayerData(const ItemUseResponseData& data) {
    if (data.virtualCurrency) SetupCurrency(data.virtualCurrency);
    if (data.itemList) SetupItemListData(data.itemList->items);
    if (data.userInfo) UpdateUserInfo(data.userInfo);
    if (data.equipmentList) GetEquipmentListData = data.equipmentList->equipmentDatas;
    if (data.itemRewardDatas) ItemRewards = data.itemRewardDatas;
    if (data.badgeData) UpdateBadgeData(data.badgeData);
    if (data.presentData) UpdatePresentData(data.presentData);
    // The refresh comes last so that it runs after the wallet, items and user info have been
    // stored. It also runs when the answer carried no section at all.
    RefreshHeader();
}

// Follows the same rule as the item-use overload, where absent sections keep the cached state, but
// reads four sections only: items, equipment, badges and presents.
void PlayerDataManager::UpdatePlayerData(const SelectBoxResult& data) {
    if (data.itemList) SetupItemListData(data.itemList->items);
    if (data.equipmentList) GetEquipmentListData = data.equipmentList->equipmentDatas;
    if (data.badgeData) UpdateBadgeData(data.badgeData);
    if (data.presentData) UpdatePresentData(data.presentData);
    RefreshHeader();
}

void PlayerDataManager::SetupDamageRankingEventInfo(const std::shared_ptr<DamageRankingEventInfo>& data) {
    // An event id of 0 counts as no event, so the stored id, rank and maximum damage stay as they
    // were.
    if (!data || data->eventId == 0) return;
    EventQuestDamageRankingData->EventId = data->eventId;
    EventQuestDamageRankingData->Rank = data->rank;
    EventQuestDamageRankingData->MaxDamage = data->maxDamage;
}

void PlayerDataManager::SetupDamageRankingEventInfo(const std::shared_ptr<UserStageList>& data) {
    if (!data || !data->eventRights) return;
    // Relies on EventId having been set before. The first right for that event supplies CurrentAP;
    // when none matches, the old value stays.
    for (const EventRight& right : *data->eventRights)
        if (right.eventId == EventQuestDamageRankingData->EventId) {
            EventQuestDamageRankingData->CurrentAP = right.rightCount;
            return;
        }
}

void PlayerDataManager::SetupDamageRankingEventInfo(const QuestResultData& data) {
    SetupDamageRankingEventInfo(data.damageRankingEventInfo);
    // These three figures are written even when the ranking section was absent or had event id 0.
    // The id, rank and maximum damage then still come from an earlier answer.
    EventQuestDamageRankingData->isMaxDamageUpdated = data.isMaxDamageUpdate;
    EventQuestDamageRankingData->CurrentDamage = data.totalDamage;
    EventQuestDamageRankingData->CharacterDamages = data.characterDamages;
}

// ---- Keyed merges ----

void PlayerDataManager::SetupResDeckList(const std::shared_ptr<ResDeckList>& data) {
    const ResDeckList& answer = RequiredSection(data, "SetupResDeckList", "deckData");
    // With nothing stored, the answer's list is taken as it is, and it may itself be absent. After
    // this branch DeckList is known to hold a vector, which the loop below dereferences.
    if (!DeckList) {
        DeckList = answer.deckList;
        return;
    }
    if (!answer.deckList) return;
    // With decks 1, 2 and 3 stored, an answer holding decks 2 and 5 gives 1, the new 2, 3 and 5.
    for (const ResDeckData& deck : *answer.deckList)
        ReplaceOrAppend(*DeckList, deck, [](const ResDeckData& held) { return held.deckNumber; });
}

void PlayerDataManager::UpdateItemListData(const std::optional<std::vector<ItemData>>& data) {
    // The store is checked before the data, so a call without a stored item list throws even when
    // there is nothing to merge.
    if (!ItemListData) throw PlayerDataError("UpdateItemListData: no item list is stored to merge into");
    if (!data) return;
    // A stored item list may lack its vector; an empty one is created so that the entries below
    // have somewhere to go. Entries of another unit type are skipped, and numbers are added: 4
    // held and two entries of 3 for the same id give 10.
    if (!ItemListData->items) ItemListData->items.emplace();
    for (const ItemData& entry : *data)
        if (entry.unitType == static_cast<std::int32_t>(UnitType::Item))
            AddToItem(*ItemListData->items, entry.itemId, entry.num);
}

void PlayerDataManager::AddItem(std::int32_t id, std::int32_t num) {
    // Stricter than UpdateItemListData: a stored list without its vector throws here too, instead
    // of getting an empty one.
    if (!ItemListData || !ItemListData->items) throw PlayerDataError("AddItem: no item list is stored");
    AddToItem(*ItemListData->items, id, num);
}

void PlayerDataManager::UpdateEquipDataList(const EquipmentData& data) {
    if (!GetEquipmentListData) throw PlayerDataError("UpdateEquipDataList: no equipment list is stored");
    // Only the status is copied; the piece's other fields keep their cached values. The loop does
    // not stop at the first match, and an unknown instance id changes nothing.
    for (EquipmentData& piece : *GetEquipmentListData)
        if (piece.itemInstanceId == data.itemInstanceId) piece.status = data.status;
}

void PlayerDataManager::UpdateChanceLotteryData(const ChanceLotteryData& chanceLotteryData) {
    if (!chanceLotteryDatas) chanceLotteryDatas.emplace();
    ReplaceOrAppend(*chanceLotteryDatas, chanceLotteryData,
                    [](const ChanceLotteryData& held) { return held.chanceLotteryId; });
    // Raised after the merge, so that a handler reading the cache finds the new entry.
    OnUpdateChanceLotteryData.Invoke();
}

void PlayerDataManager::AddJustBeforeOpenedFeatures(
    const std::optional<std::vector<std::int32_t>>& featureTypes) {
    // The vector keeps the order and the set detects repeats. Held features come first, then the
    // new ones: {3, 5} merged with {5, 7, 3, 9} gives {3, 5, 7, 9}.
    std::vector<std::int32_t> merged;
    std::unordered_set<std::int32_t> seen;
    const auto keepFirst = [&](std::int32_t feature) {
        // insert reports true in second only when the value was not yet in the set, so later
        // repeats are dropped.
        if (seen.insert(feature).second) merged.push_back(feature);
    };
    std::for_each(justBeforeOpenedFeatures.begin(), justBeforeOpenedFeatures.end(), keepFirst);
    if (featureTypes) std::for_each(featureTypes->begin(), featureTypes->end(), keepFirst);
    justBeforeOpenedFeatures = std::move(merged);
}

void PlayerDataManager::SetWishList(std::int32_t gachaId, std::shared_ptr<WishList> wishList) {
    // A gacha id that is not in the stored lists is ignored without an error. For a known one the
    // pointer is replaced, even by null.
    if (GachaList* entry = FirstWith(gachaLists, gachaId, [](const GachaList& held) { return held.gachaId; }))
        entry->wishList = std::move(wishList);
}

void PlayerDataManager::UpdateGachaLists(std::int32_t gachaId, std::int32_t gachaButtonId,
                                         const GachaDrawApiResponse& response) {
    GachaList* entry = FirstWith(gachaLists, gachaId, [](const GachaList& held) { return held.gachaId; });
    // Checked before the draw answer is required, so a gacha that is not stored or has no master
    // row returns quietly whatever the response holds.
    if (entry == nullptr || !HasMasterGacha(gachaId)) return;
    const ResponseGachaData& drawn = RequiredSection(response.data, "UpdateGachaLists", "draw answer");
    if (GachaButton* button = FirstWith(entry->gachaButtonInfos, gachaButtonId,
                                        [](const GachaButton& held) { return held.gachaButtonId; })) {
        PlayerGachaButtonInfo& info = RequiredSection(button->gachaInfo, "UpdateGachaLists", "gachaInfo");
        info.lastBuyDatetime = response.timestamp;
        // The first list that is present decides, even if it is empty; the assist list counts only
        // when the other is absent. Ten drawn entries take a button's count from 20 to 30.
        const std::size_t draws = drawn.gachaDrawList              ? drawn.gachaDrawList->size()
                                  : drawn.gachaDrawListAssistChara ? drawn.gachaDrawListAssistChara->size()
                                                                   : 0;
        info.buttonDrawCount += static_cast<std::int32_t>(draws);
    }
    // The remaining counts belong to the gacha, not to the button, so they are overwritten even
    // when the button id was not found.
    entry->srRemainingCount = drawn.srRemainingCount;
    entry->exRemainingCount = drawn.exRemainingCount;
    entry->pickupRemainingCount = drawn.pickupRemainingCount;
}

void PlayerDataManager::UpdateShopLists(std::int32_t shopId, const ShopBuyApiResponse& response) {
    if (!shopTypeLists) return;
    // The shop id is searched through every shop type, and the first hit ends the search.
    for (ShopTypeList& shop : *shopTypeLists)
        if (ShopDetail* detail =
                FirstWith(shop.shopDetails, shopId, [](const ShopDetail& held) { return held.shopId; })) {
            PlayerShopInfo& info =
                RequiredSection(detail->playerShopInfo, "UpdateShopLists", "playerShopInfo");
            // Counts one purchase per call; the response supplies only the time.
            ++info.buyCount;
            info.lastBuyDatetime = response.timestamp;
            return;
        }
}

void PlayerDataManager::UpdateRankUpPassStageStatus(std::int32_t stageId, RankUpPassStageStatus status) {
    RankUpPassData& pass =
        RequiredSection(rankUpPassData, "UpdateRankUpPassStageStatus", "rank-up pass state");
    // The stage map is keyed by the id in decimal text, so stage 12 is stored under "12". The
    // index operator below adds the key when it is missing, so the stage need not be known
    // beforehand.
    if (!pass.stageData)
        throw PlayerDataError("UpdateRankUpPassStageStatus: the rank-up pass state has no stageData");
    (*pass.stageData)[std::to_string(stageId)] = static_cast<std::int32_t>(status);
}
