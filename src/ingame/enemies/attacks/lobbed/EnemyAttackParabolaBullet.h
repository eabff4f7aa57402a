#pragma once
// A lobbed shot with a landing warning: it flies `distance` units along its angle in the shared arc
// (moved by the base's fixed step) and, when its flight frames are over, ends at the landing point;
// its destroy callback puts whatever it leaves there. From its set-up until it ends, for any
// reason, a full warning circle (kind 390) of diameter explosionScale stands at the landing point
// with the flight frames as its time limit. A player hit is the base's: damage as a shot, the shot
// gone unless penetrating (its destroy callback runs all the same).
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/attacks/lobbed/LandingWarning.h"
#include "ingame/enemies/attacks/lobbed/LobbedArc.h"

class EnemyAttackAreaCircle;

class EnemyAttackParabolaBullet : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackParabolaBullet";

    void Setup(float angle, float distance, float explosionScale, EnemyObject* Context,
               const KorvoMasterData::MasterEnemyAttack& master, bool lifeTimeAutoUpdate,
               PositionCallback onDestroyCallback);
    using EnemyAttackSimpleBulletBaseObject::Setup;
    void OnRequestDestroyObject() override;

    const LobbedArc& Arc() const { return arc; }
    float ExplosionScale() const { return explosionScale; }
    // The landing warning while it stands.
    EnemyAttackAreaCircle* AreaCircle() const;

    // The picture child raised by the arc (template field; may be absent).
    engine::Transform* imageObject = nullptr;

  protected:
    void Awake() override;
    void MoveProgress(float dt) override;
    void OnFinalize() override;

  private:
    LobbedArc arc;
    float explosionScale = 0.0f;
    LandingWarning warning;
};
