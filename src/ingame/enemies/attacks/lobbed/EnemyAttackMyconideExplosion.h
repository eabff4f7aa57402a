#pragma once
// The myconide's spore blast (kind 475), made (not lent) where a spore shot lands: for 5 frames
// on the action clock it hurts every player whose damage collision stays inside, each fixed step,
// as far as the player's re-hit protection allows; then its collider goes off and, once its
// particle system (when the template has one) has stopped, it destroys itself. The grim reaper's
// and the killer ant's blasts have the same shape (EnemyAttackGrimReaperExplosion,
// EnemyAttackKillerAntExplosion); a blast lent again starts again at its set-up.
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackObject.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/InGameBuffDefs.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

class EnemyAttackMyconideExplosion : public EnemyAttackObject, public engine::ITriggerStay2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackMyconideExplosion";
    static constexpr float ColliderFrame = 5.0f;

    void Setup(EnemyObject* owner, int attackPower, float npcDamageAdjustRate,
               float autoPlayingNpcDamageAdjustRate, InGameBuffDefs::Kind inGameBuffId,
               ElementDefs::Type elementType);
    void OnTriggerStay2D(engine::Collider2D& other) override;

    int AttackPower() const { return attackPower; }
    int EnemyAttackId() const { return enemyAttackId; }

    // Template fields.
    engine::Collider2D* effectCollider = nullptr;
    engine::ParticleSystem* particle = nullptr;

  protected:
    void Start() override;
    // The blast's start: a fresh attack id, the collider on, its life begun.
    virtual void Ignite();
    virtual DamageDefs::Player DamageType() const { return DamageDefs::Player::Shot; }

  private:
    engine::Task<void> LifeAsync(engine::CancellationToken token);

    int attackPower = 0;
    float npcDamageAdjustRate = 1.0f;
    float autoPlayingNpcDamageAdjustRate = 1.0f;
    InGameBuffDefs::Kind inGameBuffId = InGameBuffDefs::Kind::None;
    ElementDefs::Type elementType = ElementDefs::Type::None;
    int enemyAttackId = 0;
};
