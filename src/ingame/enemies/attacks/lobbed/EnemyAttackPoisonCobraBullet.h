#pragma once
// The cobras' poison shot (kind 476): lobbed `length` units along its angle; a wait of its flight
// frames on the action clock lands it, which ends it once (its destroy callback puts the
// explosion there). A player's damage collision that stays in touch bursts it at once, without
// damage of its own; walls go to the base's handling.
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/attacks/lobbed/LobbedArc.h"

class EnemyAttackPoisonCobraBullet : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackPoisonCobraBullet";

    void Setup(float angle, EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
               float length, PositionCallback onDestroyCallback);
    using EnemyAttackSimpleBulletBaseObject::Setup;

    const LobbedArc& Arc() const { return arc; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // The picture child raised by the arc (template field).
    engine::Transform* imageObject = nullptr;

  protected:
    void Awake() override;
    void MoveProgress(float dt) override;

  private:
    engine::Task<void> LandAsync(engine::CancellationToken token);
    // Ends the shot once (landing or touch).
    void Burst();

    LobbedArc arc;
};
