#pragma once
// The fade-in entrance of a middle boss or an elite monster. Partial: it finishes at once (the
// monster shows at full alpha on its spot); the fade, the sink, the effect and the camera shake
// come with the bosses.
#include "ingame/enemies/core/IEnemyBossAppearProcesser.h"

class EnemyMiddleBossAppearProcesser final : public IEnemyBossAppearProcesser {
  public:
    void StartAppear(engine::Vector3 effectScale, engine::Vector3 position, EnemyObject& enemy,
                     engine::CancellationToken cancellation, engine::Vector3 appearOffset) override;
    bool IsFinish() const override { return isFisnish; }
    void Progress(float dt) override;

  private:
    EnemyObject* enemy = nullptr;
    bool isFisnish = false;
};
