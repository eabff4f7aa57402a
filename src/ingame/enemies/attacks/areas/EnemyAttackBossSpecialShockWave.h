#pragma once
// The ring a boss's special attack throws out (EnemyAttackSpecialShockWaveF, ...W, ...T and
// EnemyAttackCommonShockWave): a player whose damage collision enters it during its first 30 frames
// of the action clock takes one direct hit of the boss's element; then its collider goes off and
// the ring is gone after 90 frames. Paused, it stands.
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"

namespace engine {
class Collider2D;
}

class EnemyAttackBossSpecialShockWave final : public EnemyAttackObject,
                                              public engine::ITriggerEnter2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackBossSpecialShockWave";
    static constexpr float HitFrames = 30.0f;
    static constexpr float LifeFrames = 90.0f;
    enum class Phase : int { None = 0, Hitting = 1, Fading = 2 };

    // A new use: the owner's hit values, a fresh attack id, the collider on.
    void Setup(EnemyObject* owner, int attackPower, float npcDamageAdjustRate,
               float autoPlayingNpcDamageAdjustRate);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    Phase CurrentPhase() const { return phase; }
    int AttackPower() const { return attackPower; }

    // Template field.
    engine::Collider2D* myCollider = nullptr;

  protected:
    void Update() override;

  private:
    int attackPower = 0;
    float npcDamageAdjustRate = 1.0f;
    float autoPlayingNpcDamageAdjustRate = 1.0f;
    int enemyAttackId = 0;
    float timer = 0.0f;
    Phase phase = Phase::None;
};
