#pragma once
// Row classes of the tables of enemy attacks and damage reactions.
#include "masterdata/columns/MasterEnemyAttackColumns.h"
#include "masterdata/columns/MasterEnemyBlowupParamColumns.h"
#include "masterdata/columns/MasterEnemyDamageTypeColumns.h"
#include "masterdata/columns/MasterKnockbackColumns.h"
#include "masterdata/columns/MasterPlayerDamageTypeColumns.h"

namespace KorvoMasterData {

class MasterEnemyAttack : public MasterEnemyAttackColumns {};
class MasterEnemyDamageType : public MasterEnemyDamageTypeColumns {};
class MasterEnemyBlowupParam : public MasterEnemyBlowupParamColumns {};
class MasterKnockback : public MasterKnockbackColumns {};
class MasterPlayerDamageType : public MasterPlayerDamageTypeColumns {};

}  // namespace KorvoMasterData
