#include "masterdata/MasterDataExtensions.h"

#include "core/time/TimeUtility.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/QuestTables.h"

namespace KorvoMasterData {

std::optional<MasterFeatureTypeExtension::UnlockConditionText> MasterFeatureTypeExtension::GetUnlockCondition(
    const MasterFeatureType& data, const MasterList<MasterFeatureOpenCondition>& conditions,
    const MasterList<MasterQuest>& quests) {
    const MasterFeatureOpenCondition* condition = nullptr;
    for (const MasterFeatureOpenCondition& row : conditions) {
        if (row.feature_type == data.id) {
            condition = &row;
            break;
        }
    }
    if (condition == nullptr || (condition->condition_type != 1 && condition->condition_type != 2))
        return std::nullopt;
    const MasterQuest* quest = MasterQuestExtensions::FindQuest(quests, condition->condition_value);
    if (quest == nullptr) return std::nullopt;
    return UnlockConditionText{
        condition->condition_type == 1 ? "KEY_UNLOCK_FEATURE_TYPE_1" : "KEY_UNLOCK_FEATURE_TYPE_2",
        quest->name};
}

const MasterQuest* MasterQuestExtensions::FindQuest(const MasterList<MasterQuest>& quests, int questId) {
    for (const MasterQuest& quest : quests)
        if (quest.id == questId) return &quest;
    return nullptr;
}

std::string MasterQuestExtensions::GetQuestNameWithDifficulty(
    const MasterQuest& masterQuest, const MasterList<MasterDifficultyLevel>& difficultyLevels) {
    if (masterQuest.difficult < 1) return masterQuest.name;
    for (const MasterDifficultyLevel& level : difficultyLevels)
        if (level.id == masterQuest.difficult) return masterQuest.name + "(" + level.name + ")";
    return masterQuest.name;
}

bool MasterQuestExtensions::IsEventQuestIsOnSchedule(const MasterQuest& masterQuest,
                                                     const MasterList<MasterQuest>& quests,
                                                     const MasterList<MasterQuestSchedule>& schedules,
                                                     const std::vector<EventStageState>* eventStages) {
    const MasterQuest* scheduleQuest = MasterQuestExtensions::FindQuest(quests, masterQuest.quest_group);
    if (scheduleQuest == nullptr || eventStages == nullptr) return false;
    const EventStageState* stage = nullptr;
    for (const EventStageState& record : *eventStages) {
        if (record.stageId == scheduleQuest->id) {
            stage = &record;
            break;
        }
    }
    if (stage == nullptr || !stage->isOpen) return false;
    for (const MasterQuestSchedule& schedule : schedules)
        if (schedule.quest_id == scheduleQuest->id &&
            TimeUtility::CheckExpired(schedule.start_time, schedule.end_time))
            return true;
    return false;
}

}  // namespace KorvoMasterData
