#pragma once
// The vicious pudding's poison bomb (kind 571): lobbed `length` units along its angle, it stops
// where it lands and bursts shotExplodeSec seconds of the action clock later, or at once when a
// player's damage collision stays on it after the landing (in flight it passes players). Its end,
// once, makes a poison swamp (EnemyAttackViciousPuddingFloorBomb, 572) of swampScale there.
#include "engine/task/Task.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/attacks/lobbed/LobbedArc.h"

class EnemyAttackViciousPuddingBullet : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackViciousPuddingBullet";

    void Setup(float angle, EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
               float length, float shotExplodeSec, float swampScale);
    using EnemyAttackSimpleBulletBaseObject::Setup;

    const LobbedArc& Arc() const { return arc; }
    bool IsLanded() const { return arc.Landed(timer); }
    float ShotExplodeSec() const { return shotExplodeSec; }
    float SwampScale() const { return swampScale; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    // The picture child raised by the arc (template field).
    engine::Transform* imageObject = nullptr;

  protected:
    void Awake() override;
    void CommonUpdate() override;
    void MoveProgress(float dt) override;

  private:
    engine::Task<void> ExplodeAsync(engine::CancellationToken token);
    // Ends the shot once (fuse or touch); its destroy callback is Explode.
    void Burst();
    void Explode(engine::Vector3 position);

    LobbedArc arc;
    float shotExplodeSec = 0.0f;
    float swampScale = 1.0f;
};
