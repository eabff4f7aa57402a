#pragma once
// Row classes of the tables of bots and battle balance.
#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterAdjustBattleBalanceColumns.gen.h"
#include "masterdata/columns/MasterBotEquipmentColumns.gen.h"
#include "masterdata/columns/MasterBotTreasureColumns.gen.h"
#include "masterdata/columns/MasterBotUserColumns.gen.h"
#include "masterdata/columns/MasterQuestBotColumns.gen.h"
#include "masterdata/definitions/ClassType.h"

namespace KorvoMasterData {

class MasterCharacter;
class MasterBotUser;

// A bot that may join a quest.
class MasterQuestBot : public MasterQuestBotColumns {
  public:
    // The class of the bot's character; Common when the bot user or its character has no row.
    // Set by Initialize.
    ::ClassType ClassType = ::ClassType::Common;

    void Initialize(const MasterList<MasterCharacter>& characterList,
                    const MasterList<MasterBotUser>& botUserList);
};

class MasterBotUser : public MasterBotUserColumns {};
class MasterBotEquipment : public MasterBotEquipmentColumns {};
class MasterBotTreasure : public MasterBotTreasureColumns {};
class MasterAdjustBattleBalance : public MasterAdjustBattleBalanceColumns {};

}  // namespace KorvoMasterData
