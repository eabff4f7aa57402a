#pragma once
// Row classes of the tables of treasures.
#include "masterdata/columns/MasterTreasureBuffSkillColumns.h"
#include "masterdata/columns/MasterTreasureColumns.h"
#include "masterdata/columns/MasterTreasureRarityColumns.h"
#include "masterdata/columns/MasterTreasureSellColumns.h"

namespace KorvoMasterData {

class MasterTreasure : public MasterTreasureColumns {};
class MasterTreasureBuffSkill : public MasterTreasureBuffSkillColumns {};
class MasterTreasureSell : public MasterTreasureSellColumns {};
class MasterTreasureRarity : public MasterTreasureRarityColumns {};

}  // namespace KorvoMasterData
