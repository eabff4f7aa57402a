#pragma once
// Row classes of the tables of missions and passes.
#include "masterdata/columns/MasterMissionChallengeColumns.h"
#include "masterdata/columns/MasterMissionColumns.h"
#include "masterdata/columns/MasterMissionGroupColumns.h"
#include "masterdata/columns/MasterMissionPassColumns.h"
#include "masterdata/columns/MasterMissionPassPointColumns.h"
#include "masterdata/columns/MasterMissionPassProductColumns.h"
#include "masterdata/columns/MasterMissionPassRewardColumns.h"
#include "masterdata/columns/MasterMissionPassStageColumns.h"
#include "masterdata/columns/MasterMissionPassTierColumns.h"
#include "masterdata/columns/MasterMissionRewardColumns.h"
#include "masterdata/columns/MasterMonthlyPassColumns.h"
#include "masterdata/columns/MasterRankUpPassProductColumns.h"
#include "masterdata/columns/MasterRankUpPassRewardColumns.h"
#include "masterdata/columns/MasterRankUpPassStageColumns.h"

namespace KorvoMasterData {

class MasterMission : public MasterMissionColumns {};
class MasterMissionGroup : public MasterMissionGroupColumns {};
class MasterMissionChallenge : public MasterMissionChallengeColumns {};
class MasterMissionReward : public MasterMissionRewardColumns {};
class MasterMissionPass : public MasterMissionPassColumns {};
class MasterMissionPassPoint : public MasterMissionPassPointColumns {};
class MasterMissionPassProduct : public MasterMissionPassProductColumns {};
class MasterMissionPassReward : public MasterMissionPassRewardColumns {};
class MasterMissionPassStage : public MasterMissionPassStageColumns {};
class MasterMissionPassTier : public MasterMissionPassTierColumns {};
class MasterRankUpPassProduct : public MasterRankUpPassProductColumns {};
class MasterRankUpPassReward : public MasterRankUpPassRewardColumns {};
class MasterRankUpPassStage : public MasterRankUpPassStageColumns {};
class MasterMonthlyPass : public MasterMonthlyPassColumns {};

}  // namespace KorvoMasterData
