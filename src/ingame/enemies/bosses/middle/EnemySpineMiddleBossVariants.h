#pragma once
// The two set-up adjustments middle-boss classes share: attacking without a free line of sight to
// the target (Beam, Bomber), and an appear effect 8 times the size (the dragons).
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

class EnemySpineMiddleBossOverWall : public EnemySpineMiddleBossObject {
  public:
    bool Setup(const SetupParam& param) override;
};

class EnemySpineMiddleBossLargeAppear : public EnemySpineMiddleBossObject {
  public:
    static constexpr float largeAppearEffectScale = 8.0f;
    bool Setup(const SetupParam& param) override;
};
