#pragma once
// Queries over master rows that several out-game screens share: why a feature is still locked, a
// quest's name with its difficulty, and whether an event quest is on its schedule.
#include <optional>
#include <string>
#include <vector>

#include "masterdata/MasterIndex.h"

namespace KorvoMasterData {

class MasterDifficultyLevel;
class MasterFeatureOpenCondition;
class MasterFeatureType;
class MasterQuest;
class MasterQuestSchedule;

// The player's record of one event stage, as far as the schedule check reads it.
struct EventStageState {
    int stageId = 0;  // MasterQuest id
    bool isOpen = false;
};

class MasterFeatureTypeExtension {
  public:
    // The out-game text that explains a locked feature: its key and its quest-name argument.
    struct UnlockConditionText {
        std::string key;         // "KEY_UNLOCK_FEATURE_TYPE_1" or "KEY_UNLOCK_FEATURE_TYPE_2"
        std::string tquestName;  // the condition quest's name
    };

    // The feature's first open condition (load order) when its condition_type is 1 or 2 and its
    // condition_value names a loaded quest (the first with that id); absent otherwise, when the
    // screens show the empty string.
    static std::optional<UnlockConditionText> GetUnlockCondition(
        const MasterFeatureType& data, const MasterList<MasterFeatureOpenCondition>& conditions,
        const MasterList<MasterQuest>& quests);
};

class MasterQuestExtensions {
  public:
    // The first quest with the id; null when there is none.
    static const MasterQuest* FindQuest(const MasterList<MasterQuest>& quests, int questId);

    // The quest's name, followed by "(difficulty name)" when difficult is 1 or more and names a
    // difficulty level (the first row with that id).
    static std::string GetQuestNameWithDifficulty(const MasterQuest& masterQuest,
                                                  const MasterList<MasterDifficultyLevel>& difficultyLevels);

    // Whether the quest's group is on schedule: the quest whose id is quest_group (first in
    // `quests`) must exist and have an open record in `eventStages` (the stages of the player's
    // event stage list; null when the player has none), and some schedule row of that quest must
    // hold [start_time, end_time) on the JST game clock.
    static bool IsEventQuestIsOnSchedule(const MasterQuest& masterQuest,
                                         const MasterList<MasterQuest>& quests,
                                         const MasterList<MasterQuestSchedule>& schedules,
                                         const std::vector<EventStageState>* eventStages);
};

}  // namespace KorvoMasterData
