/*
 * Sets the delay again on every Play, after the base's own: seconds times the target frame rate,
 * so 2 at 60 gives 120.
 */
#include "ingame/enemies/bosses/middle/SnowMtBossCrystal/EnemySpineMiddleBossSnowMtBossCrystal.h"

#include "engine/loop/Time.h"
#include "masterdata/tables/EnemyTables.h"

void EnemySpineMiddleBossSnowMtBossCrystal::Play() {
    EnemySpineMiddleBossObject::Play();
    firstAttackStartDelayFrame =
        EnemyData() ? EnemyData()->VersatileRate1() * static_cast<float>(engine::Time::targetFrameRate())
                    : 0.0f;
}
