#pragma once
// The wood-bear map boss: the frame timings of its attacks; otherwise the common big boss.
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"

class EnemySpineBigBossWoodBear final : public EnemySpineBigBossBase {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossWoodBear";
    static constexpr float JumpMotionWaitTime = 34.0f;
    static constexpr float AttackMotionTotalFrame = 110.0f;
    static constexpr float OpenMotionWaitTime = 80.0f;
};
