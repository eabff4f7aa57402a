#pragma once
// Row classes of the tables of the damage-ranking event.
#include "masterdata/columns/MasterEventDamageRankingColumns.h"
#include "masterdata/columns/MasterEventDamageRankingRewardColumns.h"
#include "masterdata/columns/MasterEventDamageRankingStatusEffectColumns.h"

namespace KorvoMasterData {

class MasterEventDamageRanking : public MasterEventDamageRankingColumns {};
class MasterEventDamageRankingReward : public MasterEventDamageRankingRewardColumns {};
class MasterEventDamageRankingStatusEffect : public MasterEventDamageRankingStatusEffectColumns {};

}  // namespace KorvoMasterData
