#pragma once
// The fire last boss: its stun effect floats OffsetY higher than a boss's of the same scale.
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"

class EnemySpineBigBossFireLastBoss final : public EnemySpineBigBossBase,
                                            public EnemyObject::IStunEffectAdjustable {
  public:
    static constexpr const char* kTypeName = "EnemySpineBigBossFireLastBoss";
    float OffsetY() const override { return 2.0f; }
};
