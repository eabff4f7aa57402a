#pragma once
// A poison bomb (kind 406): thrown `length` units along its angle over its row's life frames, its
// picture hopping 5 x sin(progress x pi), a full warning circle of diameter explosionScale at the
// landing point for the whole flight, flashing from frame 30. It moves each rendered frame (its
// timer runs on the base's step); at the end of its flight it takes the circle away, hands its
// position to the thrower's explosion handler and ends, once. A player it touches is hit as by a
// shot and, without penetration, ends it there with no explosion.
#include "ingame/enemies/attacks/bombs/BombFlash.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/attacks/lobbed/LandingWarning.h"
#include "ingame/enemies/attacks/lobbed/LobbedArc.h"

namespace engine {
class ColoredMeshRenderer;
class Transform;
}  // namespace engine

class EnemyAttackPoisonBomb : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackPoisonBomb";
    static constexpr float JumpHeight = 5.0f;

    void Setup(float angle, EnemyObject* owner, const KorvoMasterData::MasterEnemyAttack& master,
               float length, float explosionScale, PositionCallback onExplosion);
    using EnemyAttackSimpleBulletBaseObject::Setup;

    const LobbedArc& Arc() const { return arc; }
    EnemyAttackAreaCircle* AreaCircle() const { return warning.Get(); }
    engine::Color CurrentColor() const { return currentColor; }

    // Template fields: the picture child raised by the hop and its renderer.
    engine::Transform* imageObject = nullptr;
    engine::ColoredMeshRenderer* spriteRenderer = nullptr;

  protected:
    void Awake() override;
    void Update() override;
    void OnFinalize() override;

  private:
    void Explode();
    void SetMaterialColor(engine::Color color);

    LobbedArc arc;
    LandingWarning warning;
    PositionCallback onExplosion;
    engine::Color currentColor = BombFlash::defaultColor;
};
