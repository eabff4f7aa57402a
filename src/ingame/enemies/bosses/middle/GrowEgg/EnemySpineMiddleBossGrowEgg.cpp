/*
 * Converts the row's seconds at a fixed 60 frames each: 1.5 gives 90, no row gives 0.
 */
#include "ingame/enemies/bosses/middle/GrowEgg/EnemySpineMiddleBossGrowEgg.h"

#include "masterdata/tables/EnemyTables.h"

float EnemySpineMiddleBossGrowEgg::HatchingStartDelayFrame() const {
    return EnemyData() ? EnemyData()->VersatileRate1() * 60.0f : 0.0f;
}
