#pragma once
// Row classes of the tables of quests.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterDifficultyLevelColumns.gen.h"
#include "masterdata/columns/MasterQuestBoostColumns.gen.h"
#include "masterdata/columns/MasterQuestColumns.gen.h"
#include "masterdata/columns/MasterQuestRewardColumns.gen.h"
#include "masterdata/columns/MasterQuestScheduleColumns.gen.h"
#include "masterdata/definitions/QuestDefinitions.h"

namespace KorvoMasterData {

class MasterQuestBoost;

// One quest (a stage of the quest selection; its id is the back end's stage id).
class MasterQuest : public MasterQuestColumns {
  public:
    // What the automatic-play checks read of the player's stage records.
    struct StageData {
        int stageId = 0;
        int clearCount = 0;  // times cleared
    };
    struct StageLists {
        int stageType = 0;  // a StageType value
        std::vector<StageData> stages;
    };
    // A player deck with its battle powers: the deck's and its main (first) character's.
    struct DeckPower {
        int deckNumber = 0;
        int deckBattlePower = 0;
        int mainCharacterBattlePower = 0;
    };
    // The out-game text of a "KEY_" key.
    using TextLookup = std::function<std::string(const std::string& key)>;

    StageType QuestType() const { return static_cast<StageType>(quest_type); }
    bool IsDamageRankingQuest() const { return QuestType() == StageType::DamageRanking; }

    // cost, doubled while the preference MonthlyPassDoubleApToggleOn is on and the player holds the
    // double-stamina offer.
    int CostWithApDoubleCheck(bool isDoubleApAvaliable) const;

    // The first quest of the list with the id, or null.
    static const MasterQuest* Get(const MasterList<MasterQuest>& quests, int questId);

    // The key of the battle-power label: the recommended-deck key when recommend_force is set (above
    // 0, or either force negative), the required-main key for a co-op-only quest with only a
    // require_force, empty when both are 0.
    std::string_view GetReccommendOrRequireBpLabelKey() const;
    std::string GetReccommendOrRequireBpLabel(const TextLookup& outGameText) const;
    // The main character's label for a co-op-only quest, else the deck's.
    std::string_view GetDeckOrMainBpLabelKey() const;
    std::string GetDeckOrMainBpLabel(const TextLookup& outGameText) const;

    // The ids listed in boost_id; entries that are not integers are skipped.
    std::vector<int> BoostIds() const;
    // The name of the first boost, in load order, whose id (above 0) is listed; none otherwise.
    std::optional<std::string> GetBoostText(const MasterList<MasterQuestBoost>& boosts) const;

    // The player's record of this quest among the event stages, or null.
    const StageData* EventStageData(const std::vector<StageLists>& stageInfo) const;
    // Automatic play is set up: not a damage-ranking quest, auto_require_force at least 1 and the
    // quest cleared at least once. Without stageData the player's record is looked up in
    // stageInfo; none there gives false.
    bool HasAutoplayingSetting(const StageData* stageData, const std::vector<StageLists>& stageInfo) const;
    bool IsAbleAutoplay(int currentForce, const StageData* stageData,
                        const std::vector<StageLists>& stageInfo) const;
    // The check with the battle power of the deck deckNumber, or of the deck of the preference
    // DeckSelectNumber (0 when unset) when none is given. False when the player has no such deck.
    bool IsDeckIsAbleAutoplay(std::optional<int> deckNumber, const std::vector<StageLists>& stageInfo,
                              const std::vector<DeckPower>& decks) const;
};

class MasterQuestReward : public MasterQuestRewardColumns {};
class MasterQuestSchedule : public MasterQuestScheduleColumns {};
class MasterQuestBoost : public MasterQuestBoostColumns {};
class MasterDifficultyLevel : public MasterDifficultyLevelColumns {};

}  // namespace KorvoMasterData
