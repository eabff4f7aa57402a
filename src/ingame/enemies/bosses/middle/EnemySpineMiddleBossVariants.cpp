/*
 * Each Setup runs the base's first and changes its one field only once that has succeeded; a
 * failed base set-up is passed on.
 */
#include "ingame/enemies/bosses/middle/EnemySpineMiddleBossVariants.h"

bool EnemySpineMiddleBossOverWall::Setup(const SetupParam& param) {
    if (!EnemySpineMiddleBossObject::Setup(param)) return false;
    possibleAttackOverWall = true;
    return true;
}

bool EnemySpineMiddleBossLargeAppear::Setup(const SetupParam& param) {
    if (!EnemySpineMiddleBossObject::Setup(param)) return false;
    appearEffectScale = largeAppearEffectScale;
    return true;
}
