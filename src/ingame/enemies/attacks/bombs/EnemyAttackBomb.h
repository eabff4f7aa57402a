#pragma once
// A thrown bomb (kind 404 and its kin): it flies `length` units along its angle at the row's speed
// per second, its picture on the lobbed arc, with a full warning circle of diameter explosionScale
// at the landing point for the whole flight (the flight frames are its life and the circle's time
// limit). From frame 30 its picture flashes, 10 frames bright (2, 2, 2, 1) and 10 plain. Its end
// (landing, a destroying wall, a player hit without penetration, an area clear) plays the bomb
// explosion (220410), takes the circle away and hands the position to the thrower's explosion
// handler. A player's damage collision it first touches is ignored; one that stays is hit as by a
// shot.
#include "ingame/enemies/attacks/bombs/BombFlash.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/attacks/lobbed/LandingWarning.h"
#include "ingame/enemies/attacks/lobbed/LobbedArc.h"

namespace engine {
class ColoredMeshRenderer;
class Transform;
}  // namespace engine

class EnemyAttackBomb : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackBomb";
    static inline const engine::Color defaultColor = BombFlash::defaultColor;
    static inline const engine::Color matColor = BombFlash::matColor;

    void Setup(EnemyObject* owner, float angle, const KorvoMasterData::MasterEnemyAttack& master,
               float length, float explosionScale, PositionCallback onExplosion);
    using EnemyAttackSimpleBulletBaseObject::Setup;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    const LobbedArc& Arc() const { return arc; }
    float TotalTimer() const { return arc.TotalTimer(); }
    EnemyAttackAreaCircle* AreaCircle() const;
    engine::Color CurrentColor() const { return currentColor; }

    // Template fields: the picture child raised by the arc and its renderer.
    engine::Transform* imageObject = nullptr;
    engine::ColoredMeshRenderer* spriteRenderer = nullptr;

  protected:
    void Awake() override;
    void MoveProgress(float dt) override;
    void OnFinalize() override;

  private:
    void OnLanded(engine::Vector3 position);
    void SetMaterialColor(engine::Color color);

    LobbedArc arc;
    LandingWarning warning;
    PositionCallback onExplosion;
    engine::Color currentColor = defaultColor;
};
