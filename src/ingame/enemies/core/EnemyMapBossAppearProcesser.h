#pragma once
// The entrance of a map boss, in step with the map boss's cut-in through the map's cut-in status:
// it waits for BossAppear (the cut-in's warning is over), sets FinishedBossAppear and finishes once
// the cut-in has set FinishedCutIn. Partial: the effect, the one-second pause, the "entry" motion
// with its fade-in and the camera shake come with the boss presentations; the boss stays
// transparent until its next state starts its gauge. A boss without a map finishes at once.
#include <memory>

#include "engine/task/Task.h"
#include "ingame/enemies/core/IEnemyBossAppearProcesser.h"

class IMapBossCutInHost;

class EnemyMapBossAppearProcesser final : public IEnemyBossAppearProcesser {
  public:
    static constexpr const char* entryAnimName = "entry";

    void StartAppear(engine::Vector3 effectScale, engine::Vector3 position, EnemyObject& enemy,
                     engine::CancellationToken cancellation, engine::Vector3 appearOffset) override;
    bool IsFinish() const override { return *isFisnish; }
    // Nothing: the entrance runs by itself.
    void Progress(float dt) override {}

  private:
    // Bound to the boss; the map holds the boss, so it outlives the waits.
    static engine::Task<void> AppearAsync(EnemyObject& enemy, IMapBossCutInHost* map,
                                          std::shared_ptr<bool> finished,
                                          engine::CancellationToken cancellation);

    // Shared with the entrance's task, whose last wait may outlive the processer.
    std::shared_ptr<bool> isFisnish = std::make_shared<bool>(false);
};
