#pragma once
// The lizardman's fire breath (kind 393): a shot from the row that does not move by itself (the
// lizardman makes it a child of its body); its flames point along the aim. Its life, hits and end
// are the simple bullet's.
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class ParticleSystem;
}

class EnemyLizardManFire final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyLizardManFire";

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The row's set-up, then the flames turned to -angle.
    void Setup(float angle, EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master,
               bool lifeTimeAutoUpdate = true, PositionCallback onDestroyCallback = {},
               PositionCallback onHitWallCallback = {}) override;

    // Template field: the fire's particle system.
    engine::ParticleSystem* effect = nullptr;
};
