/*
 * Starts or resumes a solo quest by filling the room gateway in steps, and serves the boost text
 * and reward lists read from master data. A fresh start writes the room status, awaits the back
 * end, and on acceptance publishes the start record, the buffs and the party deck before changing
 * scene. A restart makes no request: it checks the cached restart record first, then writes the
 * status, the deck and the buffs from the cache. Both share one status writer and one buff
 * publisher, and take their state from the player data cache and the gateway.
 */
#include "outgame/home/QuestUtility.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/QuestStart.h"
#include "backend/facade/ServerAccessManager.h"
#include "backend/records/QuestRestartRecords.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/singletons/Installed.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "ingame/core/IngameSceneServices.h"
#include "ingame/quest/QuestStartSelection.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/QuestTables.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/common/rewards/RewardPopupManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "stats/BuffSkillUtility.h"
#include "stats/SharedCharacterUtility.h"
#include "stats/SharedUtility.h"

namespace {

constexpr int kSoloPartners = 3;
constexpr int kFirstArea = 1;
constexpr int kFirstWave = 1;
constexpr int kFirstDeckSlot = 1;
constexpr int kDeckSlots = 4;

// Takes no arguments so that it fits the applyDeckAction of StartSoloQuestCore. It looks the
// gateway up on each call, because the function object built from it is static and should hold no
// pointer to one gateway.
void ApplyNormalDeck() {
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->ApplyMyDeck(true, kFirstDeckSlot, kDeckSlots);
}

// The buffs of the treasures, of all characters and the assists of assistDeck (none: no assists),
// published to the room gateway.
void ApplyBuffs(KorvoPhotonManager& photon, const KorvoFunctionApp::ResDeckData* assistDeck) {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // A missing treasure or character list becomes an empty one, so the publish at the end still
    // runs for a player who owns none.
    const std::vector<BuffInfo> treasure =
        cache->GetTreasureInfos() ? BuffSkillUtility::GetBuffSkillListByTreasure(*cache->GetTreasureInfos())
                                  : std::vector<BuffInfo>{};
    const std::vector<BuffInfo> allCharacters =
        cache->CharacterListData && cache->CharacterListData->characters
            ? BuffSkillUtility::GetAllCharacterBuffList(*cache->CharacterListData->characters)
            : std::vector<BuffInfo>{};
    const std::vector<AssistCharacterInfo> assists =
        assistDeck ? SharedUtility::GetAssistCharacterInfoListByDataList(assistDeck->deckAssistChara)
                   : std::vector<AssistCharacterInfo>{};
    const AssistTotals totals = SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack();
    photon.ApplyBuffInfo(treasure, allCharacters, assists, totals.Hp, totals.Attack);
}

// The deck saved under DeckSelectNumber; none when the index is outside the deck list.
const KorvoFunctionApp::ResDeckData* SelectedDeck() {
    // The result points into the cache's own deck list, so use it at once and do not keep it
    // across an await, where the list could be replaced.
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const int index = LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::DeckSelectNumber, 0);
    // With five decks the indices 0 to 4 pass; -1 and 5 give null, which ApplyBuffs takes as no
    // assists.
    if (!cache->DeckList || index < 0 || static_cast<std::size_t>(index) >= cache->DeckList->size())
        return nullptr;
    return &(*cache->DeckList)[static_cast<std::size_t>(index)];
}

// Why the restart record cannot resume a run of the quest; empty when it can.
std::string RestartRefusal(const KorvoFunctionApp::QuestRestartInfo* restart, int questMasterId) {
    // Both parts are tested here, before stageId is read, and PrepareSoloRestart relies on this
    // when it dereferences deckInfo without a test of its own.
    if (!restart || !restart->questStartData || !restart->deckInfo)
        return "the restart answer holds no run to resume";
    if (restart->questStartData->stageId != questMasterId)
        return "the restart answer names quest " + std::to_string(restart->questStartData->stageId);
    return {};
}

// The room status of a solo run of the quest, before the back end is asked.
void WriteSoloRoomStatus(KorvoPhotonManager& photon, int questMasterId, int seed) {
    // Start and restart both go through this call, so either way the run begins at area 1, wave 1;
    // only the quest and the seed differ.
    photon.UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                                KorvoPhotonManager::QuestKind::Solo, KorvoPhotonManager::SoloQuestActorCount,
                                kSoloPartners, 1, questMasterId, kFirstArea, kFirstWave, seed);
}

}  // namespace

bool QuestUtility::PrepareSoloRestart(int questMasterId, int seed) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* quests = master ? master->GetQuestList() : nullptr;
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // The text doubles as the verdict: empty means go on. A quest missing from the master data, or
    // else a missing gateway, overwrites a reason found in the record, so the log names just one
    // cause.
    std::string refusal = RestartRefusal(cache->RestartData().get(), questMasterId);
    if (!quests || !KorvoMasterData::MasterQuest::Get(*quests, questMasterId))
        refusal = "it is not in the master data";
    else if (!photon)
        refusal = "there is no room gateway";
    if (!refusal.empty()) {
        engine::Debug::LogError("[QuestUtility] The pending quest " + std::to_string(questMasterId) +
                                " cannot be restarted: " + refusal);
        return false;
    }
    // Everything that can refuse has been checked by now, so a false return leaves the gateway
    // untouched.
    photon->FixedHostDeck = false;
    WriteSoloRoomStatus(*photon, questMasterId, seed);
    photon->ApplyDeckData(*cache->RestartData()->deckInfo, true, kFirstDeckSlot, kDeckSlots);
    // The assist list comes from the pending run's deck, not from DeckSelectNumber as in a fresh
    // start; a null deck publishes no assists.
    ApplyBuffs(*photon, cache->QuestRestartPendingDeck().get());
    engine::Debug::Log("[QuestUtility] Solo restart: quest " + std::to_string(questMasterId) + ", deck " +
                       std::to_string(cache->RestartData()->deckInfo->deckNumber) + ", seed " +
                       std::to_string(seed));
    return true;
}

void QuestUtility::ApplySelectedDeckBuffs(KorvoPhotonManager& photon) {
    ApplyBuffs(photon, SelectedDeck());
}

engine::Task<void> QuestUtility::StartSoloQuest(int questMasterId) {
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance()) {
        // The reset has to come before the core writes the room status, or it would act on the
        // status of the new run. Without a gateway this block is skipped and the core throws.
        photon->ResetAllData();
        photon->FixedHostDeck = false;
    }
    const int deckNumber = PlayerDataManager::Instance()->GetPlayerSelectedDeckNumber();
    co_await StartSoloQuest(questMasterId, deckNumber);
}

engine::Task<void> QuestUtility::StartSoloQuest(int questMasterId, int deckNumber) {
    // The core takes this by reference and reads it after its awaits. It lives in this coroutine's
    // frame, which lasts until the co_await below ends; a caller that does not await the core must
    // keep it alive itself.
    const KorvoFunctionApp::API::QuestStartRequestParameter param(
        questMasterId, deckNumber, std::optional<std::vector<KorvoFunctionApp::MultiPlayerRequestInfo>>(),
        std::optional<std::string>());
    static const std::function<void()> applyNormalDeck = ApplyNormalDeck;
    co_await StartSoloQuestCore(questMasterId, param, applyNormalDeck);
}

engine::Task<void> QuestUtility::StartSoloQuestCore(
    int questMasterId, const KorvoFunctionApp::API::QuestStartRequestParameter& param,
    const std::function<void()>& applyDeckAction) {
    // The seed goes to the room status and the log but is not part of the back-end request. It may
    // be negative.
    const int seed = engine::Random::Range(INT_MIN, INT_MAX);
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    ServerAccessManager* server = ServerAccessManager::Instance();
    // Checked before the status write, so this throw leaves the room status as the core found it.
    if (!photon || !server) throw std::runtime_error("QuestUtility: no room gateway or back-end facade");
    WriteSoloRoomStatus(*photon, questMasterId, seed);
    co_await server->QuestStartAsync(param);
    // A refusal ends the task normally, not with an exception, and Task<void> carries no result,
    // so the awaiting caller cannot tell it from a start by the task alone.
    if (!server->IsSuccess()) co_return;
    // Copied from the cache after the success check, so a refused start does not replace the
    // current record.
    QuestStartRecord::Current() = PlayerDataManager::Instance()->QuestStartData;
    ApplySelectedDeckBuffs(*photon);
    // An empty function is allowed and leaves the party slots as they are; calling it without this
    // test would throw std::bad_function_call.
    if (applyDeckAction) applyDeckAction();
    engine::Debug::Log("[QuestUtility] Solo start: quest " + std::to_string(questMasterId) + ", deck " +
                       std::to_string(param.DeckNumber) + ", seed " + std::to_string(seed));
    // The fade is awaited so that the scene changes after it has finished. With no panel the start
    // goes straight on.
    if (questMasterId != kFirstQuestId)
        if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeOutAsync({});
    if (IIngameSceneServices* scenes = Installed<IIngameSceneServices>::Get()) scenes->GoToIngameScene(false);
}

std::string QuestUtility::GetBoostText(const KorvoMasterData::MasterQuest& questMaster) {
    // Without this return an empty text would count as one piece below and log a false warning.
    if (questMaster.boost_id.empty()) return {};
    // One more piece than commas: "12,x,7" has two commas, so three pieces, while BoostIds yields
    // two ids, and the difference triggers the warning. The lookup still goes on with those two.
    const auto pieces =
        static_cast<std::size_t>(std::count(questMaster.boost_id.begin(), questMaster.boost_id.end(), ',')) +
        1;
    if (questMaster.BoostIds().size() != pieces)
        engine::Debug::LogWarning("[QuestUtility] Quest " + std::to_string(questMaster.id) + ": boost_id \"" +
                                  questMaster.boost_id +
                                  "\" holds a piece that is not a decimal id; it is skipped");
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* boosts = master ? master->GetQuestBoostList() : nullptr;
    return boosts ? questMaster.GetBoostText(*boosts).value_or(std::string()) : std::string();
}

void QuestUtility::OpenRewardPopup(
    const std::string& titleKey, const std::vector<KorvoMasterData::MasterQuestReward>& masterQuestRewards) {
    // Rows keep the order they are given, so sorting is up to the caller; FirstClearRewards
    // already returns them sorted.
    std::vector<RewardItemDetailPopupItemData> rows;
    for (const KorvoMasterData::MasterQuestReward& reward : masterQuestRewards)
        rows.push_back({reward.item_id, reward.unit_type, reward.rarity, reward.display_reward_num, 0});
    OpenRewardPopup(titleKey, rows);
}

void QuestUtility::OpenRewardPopup(const std::string& titleKey,
                                   const std::vector<RewardItemDetailPopupItemData>& rewardList) {
    OutGameTargets::OpenPopup(
        "QuestUtility", PopupDefinition::PopupCategory::RewardItemDetailPopup,
        std::make_shared<RewardItemDetailPopupParam>(
            GameTextStringExtensions::GetOutGameLocalizedString(titleKey), std::string(), rewardList, false));
}

std::vector<KorvoMasterData::MasterQuestReward> QuestUtility::FirstClearRewards(int stageId) {
    std::vector<KorvoMasterData::MasterQuestReward> rewards;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetQuestRewardList() : nullptr;
    // A missing table gives the same empty list as a stage without first-clear rewards.
    if (!rows) return rewards;
    for (const KorvoMasterData::MasterQuestReward& row : *rows)
        if (row.quest_id == stageId && row.is_first == 1) rewards.push_back(row);
    // The sort works on copies, so the master table keeps its order. Being stable, it leaves ties
    // in table order: sort values 2, 1, 2 become 1, then the first 2, then the second.
    std::ranges::stable_sort(rewards, {}, &KorvoMasterData::MasterQuestReward::display_reward_sort);
    return rewards;
}
