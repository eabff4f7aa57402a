#pragma once
// Row classes of the tables of equipment.
#include "masterdata/columns/MasterArmorseriesColumns.h"
#include "masterdata/columns/MasterEquipmentColumns.h"
#include "masterdata/columns/MasterEquipmentGradeDownColumns.h"
#include "masterdata/columns/MasterEquipmentLevelColumns.h"
#include "masterdata/columns/MasterEquipmentLevelStatusColumns.h"
#include "masterdata/columns/MasterEquipmentRarityBuffSkillColumns.h"
#include "masterdata/columns/MasterEquipmentRarityLimitColumns.h"
#include "masterdata/columns/MasterEquipmentResonanceBattlePowerColumns.h"
#include "masterdata/columns/MasterEquipmentSynthesisColumns.h"
#include "masterdata/columns/MasterEquipmentTypeColumns.h"

namespace KorvoMasterData {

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
