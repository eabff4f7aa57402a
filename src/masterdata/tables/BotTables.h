#pragma once
// Row classes of the tables of bots and battle balance.
#include "masterdata/columns/MasterAdjustBattleBalanceColumns.h"
#include "masterdata/columns/MasterBotEquipmentColumns.h"
#include "masterdata/columns/MasterBotTreasureColumns.h"
#include "masterdata/columns/MasterBotUserColumns.h"
#include "masterdata/columns/MasterQuestBotColumns.h"

namespace KorvoMasterData {

class MasterQuestBot : public MasterQuestBotColumns {};
class MasterBotUser : public MasterBotUserColumns {};
class MasterBotEquipment : public MasterBotEquipmentColumns {};
class MasterBotTreasure : public MasterBotTreasureColumns {};
class MasterAdjustBattleBalance : public MasterAdjustBattleBalanceColumns {};

}  // namespace KorvoMasterData
