#pragma once
// The bomber middle boss: it attacks without a free line of sight to its target.
#include "ingame/enemies/bosses/middle/EnemySpineMiddleBossVariants.h"

class EnemySpineMiddleBossBomber final : public EnemySpineMiddleBossOverWall {
  public:
    static constexpr const char* kTypeName = "EnemySpineMiddleBossBomber";
};
