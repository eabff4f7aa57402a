#pragma once
// Row classes of the tables of enemies and bosses.
#include "masterdata/columns/MasterBossEnemyColumns.h"
#include "masterdata/columns/MasterEnemyColumns.h"
#include "masterdata/columns/MasterEnemyRaceColumns.h"
#include "masterdata/columns/MasterEnemyShieldDamageRateColumns.h"
#include "masterdata/columns/MasterEnemyShieldLevelColumns.h"

namespace KorvoMasterData {

class MasterEnemy : public MasterEnemyColumns {};
class MasterBossEnemy : public MasterBossEnemyColumns {};
class MasterEnemyRace : public MasterEnemyRaceColumns {};
class MasterEnemyShieldLevel : public MasterEnemyShieldLevelColumns {};
class MasterEnemyShieldDamageRate : public MasterEnemyShieldDamageRateColumns {};

}  // namespace KorvoMasterData
