#pragma once
// Row classes of the tables of maps and map placements.
#include "masterdata/columns/MasterCoinItemPlacementColumns.h"
#include "masterdata/columns/MasterHealItemPlacementColumns.h"
#include "masterdata/columns/MasterMapLightColumns.h"
#include "masterdata/columns/MasterMapStartPositionColumns.h"
#include "masterdata/columns/MasterMapWarpZoneColumns.h"
#include "masterdata/columns/MasterSupportSkillItemLotteryColumns.h"
#include "masterdata/columns/MasterSupportSkillItemPlacementColumns.h"

namespace KorvoMasterData {

class MasterMapLight : public MasterMapLightColumns {};
class MasterMapStartPosition : public MasterMapStartPositionColumns {};
class MasterMapWarpZone : public MasterMapWarpZoneColumns {};
class MasterCoinItemPlacement : public MasterCoinItemPlacementColumns {};
class MasterHealItemPlacement : public MasterHealItemPlacementColumns {};
class MasterSupportSkillItemPlacement : public MasterSupportSkillItemPlacementColumns {};
class MasterSupportSkillItemLottery : public MasterSupportSkillItemLotteryColumns {};

}  // namespace KorvoMasterData
