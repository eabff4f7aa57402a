#pragma once
// The growing egg middle boss: it shows no hate line; its hatching attack reads the motions and
// delays below (HatchingStartDelayFrame: the row's versatile_value1 in seconds, as frames).
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

class EnemySpineMiddleBossGrowEgg final : public EnemySpineMiddleBossObject {
  public:
    static constexpr const char* kTypeName = "EnemySpineMiddleBossGrowEgg";
    static constexpr const char* WaitMotionName = "idle";
    static constexpr const char* HatchingMotionName = "tamago002";
    static constexpr float SpawnStartDelayFrame = 60.0f;

    float HatchingStartDelayFrame() const;
    void OutputHateLine() override {}
};
