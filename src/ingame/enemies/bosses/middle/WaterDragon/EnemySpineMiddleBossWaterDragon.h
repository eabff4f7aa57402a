#pragma once
// The water dragon middle boss: its appear effect is 8 times the size.
#include "ingame/enemies/bosses/middle/EnemySpineMiddleBossVariants.h"

class EnemySpineMiddleBossWaterDragon final : public EnemySpineMiddleBossLargeAppear {
  public:
    static constexpr const char* kTypeName = "EnemySpineMiddleBossWaterDragon";
};
