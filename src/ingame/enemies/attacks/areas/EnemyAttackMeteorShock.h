#pragma once
// The shock wave where a meteor lands: a ring (kinds 413 and 414, one class) and a core (kind 412),
// each set up from its row with the row's life ending it and scaled by the row's scale; hits are
// the base's. The ring's radii in its own units are r = range / 2 / scale outside, r - 1 inside and
// r - 0.5 between, so its world edge lies at range / 2 and its world thickness is the row's scale;
// its warning sign takes the same radii in world units. Its outer particles start on the middle
// circle. The core's collider radius is radius x 2.5 in its own units, its outer, middle and inner
// particles start on circles of that radius x 1, 0.92 and 0.52.
#include <vector>

#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class CircleCollider2D;
class ParticleSystem;
class PolygonCollider2D;
}  // namespace engine
class RingPolygonColliderGenrator;

class EnemyAttackMeteorShockAround final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackMeteorShockAround";
    struct Radiuses {
        float outer = 0.0f;
        float inner = 0.0f;
        float middle = 0.0f;
    };

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The row's set-up at angle 0, then the ring's collider and particle circle for `range`.
    void Setup(bool isOuter, float range, EnemyObject* owner,
               const KorvoMasterData::MasterEnemyAttack& master);

    // isOuter does not change the radii; rootScale is the row's scale.
    static float GetBaseRadius(bool isOuter, float range, float rootScale);
    static Radiuses GetRadiuses(bool isOuter, float range, float rootScale);
    static float GetBaseRadiusForSign(bool isOuter, float range);
    static Radiuses GetRadiusesForSign(bool isOuter, float range, float rootScale);

    engine::PolygonCollider2D* Collider() const { return collider_; }

    // Template fields.
    RingPolygonColliderGenrator* colliderGenerator = nullptr;
    std::vector<engine::ParticleSystem*> outerParticles;

  private:
    engine::PolygonCollider2D* collider_ = nullptr;
};

class EnemyAttackMeteorShockCore final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackMeteorShockCore";
    static constexpr float AssetRadius = 2.5f;

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The row's set-up at `angle`, then the core's collider and particle circles for `radius`.
    void Setup(float radius, float angle, EnemyObject* owner,
               const KorvoMasterData::MasterEnemyAttack& master);

    // Template fields.
    engine::CircleCollider2D* circleCollider = nullptr;
    std::vector<engine::ParticleSystem*> outerParticles;
    std::vector<engine::ParticleSystem*> middleParticles;
    std::vector<engine::ParticleSystem*> innerParticles;
};
