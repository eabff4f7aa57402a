#pragma once
// The snow-mountain boss's crystal: its first attack waits the row's versatile_value1 seconds
// longer (firstAttackStartDelayFrame, cleared when its Attack state exits).
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

class EnemySpineMiddleBossSnowMtBossCrystal final : public EnemySpineMiddleBossObject {
  public:
    static constexpr const char* kTypeName = "EnemySpineMiddleBossSnowMtBossCrystal";
    void Play() override;
};
