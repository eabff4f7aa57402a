/*
 * Gives each treasure table its own row type inside KorvoMasterData; the classes add nothing to
 * their generated column bases, so row fields are changed there and row behaviour would go here.
 */
#pragma once
// Row classes of the tables of treasures.
#include "masterdata/columns/MasterTreasureBuffSkillColumns.gen.h"
#include "masterdata/columns/MasterTreasureColumns.gen.h"
#include "masterdata/columns/MasterTreasureRarityColumns.gen.h"
#include "masterdata/columns/MasterTreasureSellColumns.gen.h"

namespace KorvoMasterData {

class MasterTreasure : public MasterTreasureColumns {};
class MasterTreasureBuffSkill : public MasterTreasureBuffSkillColumns {};
class MasterTreasureSell : public MasterTreasureSellColumns {};
class MasterTreasureRarity : public MasterTreasureRarityColumns {};

}  // namespace KorvoMasterData
