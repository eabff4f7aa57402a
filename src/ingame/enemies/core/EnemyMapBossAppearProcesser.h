#pragma once
// The entrance of a map boss, in step with the HUD's boss cut-in through the map's cut-in status:
// it waits for BossAppear (the cut-in's warning is over), lends the appearance effect at the boss's
// centre, waits 1 s of the boss's clock, plays "entry" (idle without one) while the boss fades in
// (0.03 a frame) under a camera shake, waits the motion's length, goes back to "idle", sets
// FinishedBossAppear and finishes once the cut-in has set FinishedCutIn. That last wait is not
// cancelled with the entrance; it ends with the boss's release, or after 10 s of action time with
// one warning (a cut-in that never ends must not hold the battle). A boss without a map finishes
// at once.
#include <memory>

#include "engine/task/Task.h"
#include "ingame/enemies/core/IEnemyBossAppearProcesser.h"

class IMapBossCutInHost;

class EnemyMapBossAppearProcesser final : public IEnemyBossAppearProcesser {
  public:
    static constexpr const char* entryAnimName = "entry";
    static constexpr float finishedCutInTimeoutSec = 10.0f;

    void StartAppear(engine::Vector3 effectScale, engine::Vector3 position, EnemyObject& enemy,
                     engine::CancellationToken cancellation, engine::Vector3 appearOffset) override;
    bool IsFinish() const override { return *isFisnish; }
    // Nothing: the entrance runs by itself.
    void Progress(float dt) override {}

  private:
    // Bound to the boss: every wait after the cancellable ones also ends with the boss's release.
    static engine::Task<void> AppearAsync(EnemyObject& enemy, IMapBossCutInHost* map,
                                          engine::Vector3 effectScale, std::shared_ptr<bool> finished,
                                          engine::CancellationToken cancellation);
    static engine::Task<void> SetEnemyAlphaAync(EnemyObject& enemy, engine::CancellationToken cancellation);
    // True once FinishedCutIn is set or after the timeout (warned); false at the boss's release.
    static engine::Task<bool> WaitFinishedCutInAsync(EnemyObject& enemy, IMapBossCutInHost* map);

    // Shared with the entrance's task, whose last wait may outlive the processer.
    std::shared_ptr<bool> isFisnish = std::make_shared<bool>(false);
};
