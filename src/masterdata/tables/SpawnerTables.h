#pragma once
// Row classes of the tables of enemy and object spawners.
#include "masterdata/columns/MasterBreakableObjectSpawnerColumns.h"
#include "masterdata/columns/MasterEnemySpawnerColumns.h"
#include "masterdata/columns/MasterStrongEnemyColumns.h"

namespace KorvoMasterData {

class MasterEnemySpawner : public MasterEnemySpawnerColumns {};
class MasterBreakableObjectSpawner : public MasterBreakableObjectSpawnerColumns {};
class MasterStrongEnemy : public MasterStrongEnemyColumns {};

}  // namespace KorvoMasterData
