#pragma once
// A ball the physics engine moves: launched along its angle at the row's speed (units per second),
// kept at that speed every fixed step of its enemy clock (a rebound keeps its new direction, and
// angle follows the flight), bouncing off solid walls without friction by the row's VersatileRate2.
// Players are hit through damageCollider, entering and staying, as by any shot. It ends after the
// row's life on the action clock without its destroy callback, on a non-penetrating hit, or when
// its body is stuck and cannot be put back on its owner's walkable ground. It stands still in the action
// pause and goes on in its last direction afterwards. The template's root carries the body and its solid
// collider (layer OnlyWallHit: walls only); the damage child lies on the shots' layer.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/map/VelocityKeeper.h"

class EnemyAttackWallBoundableBullet : public EnemyAttackSimpleBulletBaseObject,
                                       public engine::ICollisionEnter2DHandler {
  public:
    static constexpr const char* kTypeName = "EnemyAttackWallBoundableBullet";

    EnemyAttackWallBoundableBullet();
    ~EnemyAttackWallBoundableBullet() override;

    using EnemyAttackSimpleBulletBaseObject::Setup;
    void Setup(float angle, EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
               bool lifeTimeAutoUpdate = true, PositionCallback onDestroyCallback = {},
               PositionCallback onHitWallCallback = {}) override;
    // A contact of the damage collider: the shots' trigger handling.
    void OnHitTrigger(engine::Collider2D& collider);

    void PauseIn() override;
    void PauseOut() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // The damage child's contacts reach the root too; they are served once, through damageCollider.
    void OnTriggerEnter2D(engine::Collider2D& other) override {}
    void OnTriggerStay2D(engine::Collider2D& other) override {}

    const VelocityKeeper* Keeper() const { return velocityKeeper.get(); }

    // Template field: the child whose trigger hits players.
    engine::ObjectRef<CommonAdditionalCollider> damageCollider;

  protected:
    void MoveProgress(float dt) override;
    void ResetObject() override;

  private:
    engine::Task<void> EndAtLifeAsync(float lifeFrame, engine::CancellationToken token);

    std::unique_ptr<VelocityKeeper> velocityKeeper;
};
