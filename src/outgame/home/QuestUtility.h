#pragma once
// The road by which the out-game starts a solo quest: the room status of a solo run, the back
// end's start, the player's buffs and assists, the deck into the party slots, the fade and the
// change to the in-game scene, which then reads the room status as in co-op. Logs
// "[QuestUtility] Solo start: quest Q, deck D, seed S" once the back end has accepted the start.
// A start refused by the back end stops after the request: the room status stays written, nothing
// else is applied and the screen that called stays. Also the reward list popup of a quest and the
// display name of its boost. Main thread only; nothing guards against a second start while one
// runs.
#include <functional>
#include <string>
#include <vector>

#include "engine/task/Task.h"

namespace KorvoFunctionApp::API {
class QuestStartRequestParameter;
}
namespace KorvoMasterData {
class MasterQuest;
class MasterQuestReward;
}  // namespace KorvoMasterData
struct RewardItemDetailPopupItemData;

class KorvoPhotonManager;

class QuestUtility {
  public:
    // The first quest, played inside the opening tutorial: its start does not fade.
    static constexpr int kFirstQuestId = 10001;

    // The stage list's start: resets the room-service data, unfixes the host deck and starts with
    // the deck saved under DeckSelectNumber.
    static engine::Task<void> StartSoloQuest(int questMasterId);
    // Starts with that deck, resetting nothing (the first-quest tutorial).
    static engine::Task<void> StartSoloQuest(int questMasterId, int deckNumber);
    // The core: seed, room status, back-end start, buffs, applyDeckAction, fade, scene change.
    static engine::Task<void> StartSoloQuestCore(
        int questMasterId, const KorvoFunctionApp::API::QuestStartRequestParameter& param,
        const std::function<void()>& applyDeckAction);

    // The buffs of the treasures and of all characters, and the assists of the deck saved under
    // DeckSelectNumber (none when outside the deck list), published to the room gateway.
    static void ApplySelectedDeckBuffs(KorvoPhotonManager& photon);

    // The solo restart of the pending run from the title, from the restart record (QuestRestart's
    // answer): the host deck unfixed, the room status of a solo run of the quest with that seed, the
    // record's deck into the party slots and the buffs with its assists; logs "[QuestUtility] Solo
    // restart: quest Q, deck D, seed S". False (logged, nothing written) when the quest is not in the
    // master data or the record holds no run of that quest to resume.
    static bool PrepareSoloRestart(int questMasterId, int seed);

    // The display name of the first row of master_quest_boosts (table order) listed in the quest's
    // boost_id (decimal ids separated by ","; a piece that is not one is skipped with a warning),
    // when its id is above 0; else empty.
    static std::string GetBoostText(const KorvoMasterData::MasterQuest& questMaster);

    // The reward list popup (RewardItemDetailPopup) titled with the text of titleKey, without rates,
    // opened without waiting; reward rows list item, unit type, rarity and display_reward_num.
    static void OpenRewardPopup(const std::string& titleKey,
                                const std::vector<KorvoMasterData::MasterQuestReward>& masterQuestRewards);
    static void OpenRewardPopup(const std::string& titleKey,
                                const std::vector<RewardItemDetailPopupItemData>& rewardList);
    // The first-clear reward rows (is_first 1) of the stage, by display_reward_sort.
    static std::vector<KorvoMasterData::MasterQuestReward> FirstClearRewards(int stageId);
};
