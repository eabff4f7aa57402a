#pragma once
// A rolling bomb (kind 407): it rolls along its angle at the row's speed per second for the row's
// life, its picture hopping 1 unit every 40 frames, with a full warning circle of diameter
// explosionScale where the roll ends, for its life; it flashes from frame 30. Its end (the life's
// end, a destroying wall, a player hit without penetration, an area clear) takes the circle away
// and hands its position to the thrower's explosion handler. A player's damage collision it first
// touches is ignored; one that stays is hit as by a shot.
#include "ingame/enemies/attacks/bombs/BombFlash.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/attacks/lobbed/LandingWarning.h"
#include "ingame/enemies/attacks/lobbed/LobbedArc.h"

namespace engine {
class ColoredMeshRenderer;
class Transform;
}  // namespace engine

class EnemyAttackRollingBomb : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackRollingBomb";
    // The hop's share of its cycle per frame: one hop every 40 frames.
    static constexpr float JumpRate = 0.025f;

    void Setup(EnemyObject* owner, float angle, const KorvoMasterData::MasterEnemyAttack& rollingBombMaster,
               float explosionScale, PositionCallback onExplosion);
    using EnemyAttackSimpleBulletBaseObject::Setup;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    float Length() const { return length; }
    float JumpOffsetY() const { return hop.JumpOffsetY(); }
    EnemyAttackAreaCircle* AreaCircle() const { return warning.Get(); }
    engine::Color CurrentColor() const { return currentColor; }

    // Template fields: the picture child raised by the hop and its renderer.
    engine::Transform* imageObject = nullptr;
    engine::ColoredMeshRenderer* spriteRenderer = nullptr;

  protected:
    void Awake() override;
    void MoveProgress(float dt) override;
    void OnFinalize() override;

  private:
    void OnExploded(engine::Vector3 position);
    void SetMaterialColor(engine::Color color);

    // Only its picture handling: the roll has no arc.
    LobbedArc hop;
    LandingWarning warning;
    PositionCallback onExplosion;
    float length = 0.0f;
    float jumpTimer = 0.0f;
    engine::Color currentColor = BombFlash::defaultColor;
};
