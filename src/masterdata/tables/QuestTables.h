#pragma once
// Row classes of the tables of quests.
#include "masterdata/columns/MasterDifficultyLevelColumns.h"
#include "masterdata/columns/MasterQuestBoostColumns.h"
#include "masterdata/columns/MasterQuestColumns.h"
#include "masterdata/columns/MasterQuestRewardColumns.h"
#include "masterdata/columns/MasterQuestScheduleColumns.h"

namespace KorvoMasterData {

class MasterQuest : public MasterQuestColumns {};
class MasterQuestReward : public MasterQuestRewardColumns {};
class MasterQuestSchedule : public MasterQuestScheduleColumns {};
class MasterQuestBoost : public MasterQuestBoostColumns {};
class MasterDifficultyLevel : public MasterDifficultyLevelColumns {};

}  // namespace KorvoMasterData
