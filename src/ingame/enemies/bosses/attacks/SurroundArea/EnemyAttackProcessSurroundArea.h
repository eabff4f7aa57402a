#pragma once
// The surround area (kind SurroundArea): num circles (versatile_value1) on a ring of
// versatile_value2 / 10000 around the hate player, the first on the far side as seen from the
// boss, each of 10 x the row's scale across as its radius, warned for the row's sign frames where
// they were marked; the boss's "attack_ivy_explosion" motion timed to end 38 frames after the
// explosions; then a camera shake, the sound and one green explosion set up from the row in each
// circle. Once every explosion is gone the boss goes back to AIMove (at once after the sign time
// when num is 0).
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

class EnemyAttackProcessSurroundArea final : public EnemyAttackProcessSpineBossBase {
  public:
    static constexpr float attackRadius = 10.0f;
    static constexpr const char* attackMotionName = "attack_ivy_explosion";
    static constexpr float MotionEndAfterExplosionFrame = 38.0f;
    static constexpr int ExplosionSound = 220530;

    void Enter() override;

    // The circles marked, in order of creation.
    const std::vector<engine::Vector3>& Positions() const { return positions_; }
    // The explosions set off; 0 before.
    int ExplosionCount() const { return explosionCount_; }

    // Position i of num on the ring of radius distance around centre, starting at aimAngle degrees.
    static engine::Vector3 RingPosition(engine::Vector3 centre, int i, int num, float aimAngle,
                                        float distance);

  private:
    static engine::Task<void> AttackAsync(EnemySpineMiddleBossObject& boss,
                                          std::shared_ptr<EnemyAttackProcessSurroundArea> self,
                                          const KorvoMasterData::MasterEnemyAttack& row, int num,
                                          float distanceToPlayer, engine::CancellationToken cancellation);
    static engine::Task<void> AttackMotionAsync(EnemySpineMiddleBossObject& boss, float startFrame,
                                                engine::CancellationToken cancellation);

    std::vector<engine::Vector3> positions_;
    int explosionCount_ = 0;
};
