#pragma once
// The treant's root (kind 424) and hand (kind 425). The root, set up from the row and given its
// goal and buff (SetExtension), creeps toward the goal at the row's Speed on the enemy clock; within
// one step of it, it raises a hand there with its owner, power and row, stops its particle and
// ends once that has stopped. Its row life ends it first, without a hand. The hand, at the row's
// scale, hurts a player whose damage collision enters it as a direct hit during its first 10 enemy
// frames (its collider off after), and ends when its animation (layer 0) has played once.
#include "engine/math/Vector3.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class SpriteAnimator;
}  // namespace engine

class EnemyAttackTreantHand final : public EnemyAttackObject, public engine::ITriggerEnter2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackTreantHand";
    static constexpr float hitTime = 10.0f;

    // A new use at the row's scale: a fresh attack id, the collider on, the animation from its start.
    void Setup(EnemyObject* owner, int attackPower,
               const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack);
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool EnableCollision() const { return enableCollision; }
    int AttackPower() const { return attackPower; }

    // Template fields.
    engine::SpriteAnimator* animator = nullptr;
    engine::Collider2D* myCollider = nullptr;

  protected:
    void Update() override;

  private:
    int attackPower = 0;
    int enemyAttackId = 0;
    const KorvoMasterData::MasterEnemyAttack* masterEnemyAttack = nullptr;
    float timer = 0.0f;
    bool enableCollision = false;
};

class EnemyAttackTreantLocus final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackTreantLocus";
    enum class LocusPhase : int { Gone = 0, Creep = 1, Raised = 2 };

    // After the row's set-up: the goal, and the buff the hand's hits give.
    void SetExtension(engine::Vector3 targetPosition, InGameBuffDefs::Kind inGameBuffId);

    LocusPhase Phase() const { return phase; }
    engine::Vector3 TargetPosition() const { return targetPosition; }

    // Template field.
    engine::ParticleSystem* particle = nullptr;

  protected:
    void MoveProgress(float dt) override;

  private:
    engine::Vector3 targetPosition;
    LocusPhase phase = LocusPhase::Gone;
};
