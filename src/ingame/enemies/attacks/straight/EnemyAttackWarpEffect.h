#pragma once
// The swirl where a boss warps (kind 568), which hits players as a shot does: set up from the
// row, its animationRoot grows from nothing while turning to -90 degrees over 30 frames, stays, and
// over the last 30 frames of its life turns on to -180 and shrinks away; the base's life end
// removes it.
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class Transform;
}

class EnemyAttackWarpEffect final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackWarpEffect";
    // Frames of the growing and of the shrinking (0.5 s).
    static constexpr float kTurnFrames = 30.0f;

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The row's set-up, then the animation (a pooled object starts once, a use at each set-up).
    void Setup(float angle, EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master,
               bool lifeTimeAutoUpdate = true, PositionCallback onDestroyCallback = {},
               PositionCallback onHitWallCallback = {}) override;

    // Template field.
    engine::Transform* animationRoot = nullptr;

  private:
    engine::Task<void> AnimateAsync(engine::CancellationToken cancel);
    // Over kTurnFrames enemy frames: z angle fromAngle -> toAngle, uniform scale fromScale -> toScale.
    engine::Task<void> TurnAsync(float fromAngle, float toAngle, float fromScale, float toScale,
                                 engine::CancellationToken cancel);
};
