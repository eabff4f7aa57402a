/*
 * Sizes the ring and the core of a meteor's shock so that colliders and particles agree. Both
 * classes run the base set-up from the row first, then derive their radii and write them to the
 * collider and the particle shapes. The ring's static functions give the same circles in local
 * units for the attack and in world units for its sign.
 */
#include "ingame/enemies/attacks/areas/EnemyAttackMeteorShock.h"

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"

namespace {

// Null entries in the list are skipped.
void SetShapeRadius(const std::vector<engine::ParticleSystem*>& particles, float radius) {
    for (engine::ParticleSystem* particle : particles)
        if (particle) particle->shape.radius = radius;
}

}  // namespace

float EnemyAttackMeteorShockAround::GetBaseRadius(bool, float range, float rootScale) {
    return range * 0.5f / rootScale;
}

EnemyAttackMeteorShockAround::Radiuses EnemyAttackMeteorShockAround::GetRadiuses(bool isOuter, float range,
                                                                                 float rootScale) {
    const float r = GetBaseRadius(isOuter, range, rootScale);
    // Range 10 at scale 2 gives 2.5, 1.5 and 2, which the root's scale turns into 5, 3 and 4 in
    // the world. The scale must not be 0, and the inner radius is positive only while range
    // exceeds twice the scale.
    return {r, r - 1.0f, r - 0.5f};
}

float EnemyAttackMeteorShockAround::GetBaseRadiusForSign(bool, float range) {
    return range * 0.5f;
}

EnemyAttackMeteorShockAround::Radiuses EnemyAttackMeteorShockAround::GetRadiusesForSign(bool isOuter,
                                                                                        float range,
                                                                                        float rootScale) {
    const float r = GetBaseRadiusForSign(isOuter, range);
    // The thickness is multiplied by the scale here because no root scale follows: range 10 at
    // scale 2 gives 5, 3 and 4, matching the scaled attack.
    return {r, r - rootScale, r - rootScale * 0.5f};
}

void EnemyAttackMeteorShockAround::Setup(bool isOuter, float range, EnemyObject* owner,
                                         const KorvoMasterData::MasterEnemyAttack& master) {
    EnemyAttackSimpleBulletBaseObject::Setup(0.0f, owner, master, true);
    const Radiuses radiuses = GetRadiuses(isOuter, range, master.Scale());
    if (colliderGenerator)
        collider_ = colliderGenerator->GenerateRingShapeCollider(radiuses.outer, radiuses.inner);
    SetShapeRadius(outerParticles, radiuses.middle);
}

void EnemyAttackMeteorShockCore::Setup(float radius, float shotAngle, EnemyObject* owner,
                                       const KorvoMasterData::MasterEnemyAttack& master) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, owner, master, true);
    // A radius of 2 gives 5 for the collider and outer particles, 4.6 for the middle and 2.6 for
    // the inner ones.
    const float r = radius * AssetRadius;
    if (circleCollider) circleCollider->SetRadius(r);
    SetShapeRadius(outerParticles, r);
    SetShapeRadius(middleParticles, r * 0.92f);
    SetShapeRadius(innerParticles, r * 0.52f);
}
