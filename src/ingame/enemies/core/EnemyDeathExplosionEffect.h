#pragma once
// The long explosion of a dying middle or map boss: placed at the boss's centre, scaled by its
// radius; a small camera shake every 15 frames until, after enemyDisappearTime seconds of action
// time, one shake of shakePower and the request that makes the boss vanish; the effect ends after
// effectDisappearTime seconds, or at once when the players leave the boss's area (the vanish
// request then never runs). The presentation waits for IsEnded (the object is destroyed then).
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "ingame/core/ActionObject.h"

class EnemyDeathExplosionEffect : public ActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyDeathExplosionEffect";
    // PlayerCamera::ShakePower: None 0, Small 1, Medium 2, Large 3.
    float enemyDisappearTime = 4.3f;
    float effectDisappearTime = 6.0f;
    int shakePower = 2;

    // areaLeft: whether the players have left the boss's area (polled each fixed step).
    void Setup(engine::Vector3 centerPosition, float enemyRadius,
               std::function<void()> onRequestDisapperEnemy, std::function<bool()> areaLeft);
    bool IsEnded() const { return ended; }

  protected:
    void Start() override;

  private:
    engine::Task<void> LifeCycleAsync(engine::CancellationToken token);
    engine::Task<void> DisappearEnemyAsync(engine::CancellationToken token);
    engine::Task<void> ShakeLoopAsync(engine::CancellationToken token);

    engine::Vector3 centerPosition;
    float enemyRadius = 1.0f;
    std::function<void()> onRequestDisapperEnemy;
    std::function<bool()> areaLeft;
    engine::CancellationTokenSource cameraShakeCancellationSource;
    std::unique_ptr<engine::CancellationTokenSource> shakeCancellation;
    bool ended = false;
};
