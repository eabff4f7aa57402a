#pragma once
// The elite scorpion's needle: a straight shot (speed per second, no spin) that, given a break
// callback, calls it with its last position and its own flight angle when it ends, unless a player
// took damage from it or a wall destroyed it.
#include <functional>

#include "ingame/enemies/attacks/straight/EnemyAttackStraightBullet.h"

class EnemyAttackEliteScorpionNeedle final : public EnemyAttackStraightBullet {
  public:
    static constexpr const char* kTypeName = "EnemyAttackEliteScorpionNeedle";
    using BreakCallback = std::function<void(engine::Vector3 latestPosition, float baseAngle)>;

    using EnemyAttackStraightBullet::Setup;
    void Setup(float angle, EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master,
               BreakCallback onBreakNeedleCallback);

    bool RequireBreakNeedle() const { return requireBreakNeedle; }

  protected:
    void OnPlayerHit(Player& player) override;
    void OnDetroyByHit() override;

  private:
    void OnDestroyNeedle(engine::Vector3 latestPosition);

    BreakCallback onBreakNeedleCallback;
    bool requireBreakNeedle = false;
};
