#pragma once
// One segment of a straight boss beam. Its attack parents it under the beam's holder and drives its
// length (the local x scale) and its life: the segment counts no life and does not move; on its
// first fixed step after Setup it takes its angle and size once. Player hits are the simple
// bullet's; it lives until its holder goes (or a hit ends it when the row forbids penetration).
#include "engine/math/Vector2.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class EnemyAttackBeamBullet final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackBeamBullet";

    using EnemyAttackSimpleBulletBaseObject::Setup;
    void Setup(float angle, engine::Vector2 beamScale, EnemyObject* context,
               const KorvoMasterData::MasterEnemyAttack& master, bool lifeTimeAutoUpdate,
               PositionCallback onDestroyCallback);

    engine::Vector2 BeamScale() const { return beamScale; }
    bool IsAlreadyStartUpdate() const { return isAlreadyStartUpdate; }

  protected:
    // Replaces the base's driver: only the one-time placement.
    void FixedUpdate() override;
    void Update() override {}

  private:
    engine::Vector2 beamScale;
    bool isInitialized = false;
    bool isAlreadyStartUpdate = false;
};
