#pragma once
// The lich middle boss: an aura ("EnemyLichAuraEffect", scaled by the boss's master scale) that
// follows the boss's centre at the end of every frame, stays in place while the game is paused, and
// goes when the boss enters its Dead state or is released.
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/enemies/bosses/framework/EnemySpineMiddleBossObject.h"

class EnemySpineMiddleBossLich final : public EnemySpineMiddleBossObject {
  public:
    static constexpr const char* kTypeName = "EnemySpineMiddleBossLich";

    bool Setup(const SetupParam& param) override;
    void Release() override;
    engine::GameObject* AuraEffect() const { return auraEffectObject.Get(); }

  private:
    void GenerateAuraEffect();
    void DestroyAuraEffect();
    engine::Task<void> FollowAuraAsync(engine::CancellationToken cancellation);

    engine::ObjectRef<engine::GameObject> auraEffectObject;
};
