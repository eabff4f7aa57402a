/*
 * Gives each equipment table a row type of its own by deriving an empty class from that table's
 * generated column class. The classes add no members, so callers read the columns through the
 * base.
 */
#pragma once
// Row classes of the tables of equipment.
#include "masterdata/columns/MasterArmorseriesColumns.gen.h"
#include "masterdata/columns/MasterEquipmentColumns.gen.h"
#include "masterdata/columns/MasterEquipmentGradeDownColumns.gen.h"
#include "masterdata/columns/MasterEquipmentLevelColumns.gen.h"
#include "masterdata/columns/MasterEquipmentLevelStatusColumns.gen.h"
#include "masterdata/columns/MasterEquipmentRarityBuffSkillColumns.gen.h"
#include "masterdata/columns/MasterEquipmentRarityLimitColumns.gen.h"
#include "masterdata/columns/MasterEquipmentResonanceBattlePowerColumns.gen.h"
#include "masterdata/columns/MasterEquipmentSynthesisColumns.gen.h"
#include "masterdata/columns/MasterEquipmentTypeColumns.gen.h"

namespace KorvoMasterData {

// Deriving instead of aliasing makes each row a distinct type that can be forward-declared. It
// also leaves room for hand-written methods here, outside the generated headers, where
// regenerating the columns would not overwrite them.
class MasterEquipment : public MasterEquipmentColumns {};
class MasterEquipmentType : public MasterEquipmentTypeColumns {};
class MasterArmorseries : public MasterArmorseriesColumns {};
class MasterEquipmentLevel : public MasterEquipmentLevelColumns {};
class MasterEquipmentLevelStatus : public MasterEquipmentLevelStatusColumns {};
class MasterEquipmentRarityLimit : public MasterEquipmentRarityLimitColumns {};
class MasterEquipmentSynthesis : public MasterEquipmentSynthesisColumns {};
class MasterEquipmentGradeDown : public MasterEquipmentGradeDownColumns {};
class MasterEquipmentRarityBuffSkill : public MasterEquipmentRarityBuffSkillColumns {};
class MasterEquipmentResonanceBattlePower : public MasterEquipmentResonanceBattlePowerColumns {};

}  // namespace KorvoMasterData
