/*
 * Sweeps a fan over enemies and reports its end to the cast that lent it. Setup prepares what one
 * use needs, from the particle speed to the source that the disappearance callback completes; Play
 * turns the picture where needed; each damaging hit goes to Taunt, which consults the list shared
 * with the cast's other waves. Because the object is pooled, Reset drops what belongs to one use
 * but leaves the built fan in place.
 */
#include "ingame/tap/skills/Shout/TapSkillShoutShockwave.h"

#include <algorithm>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"

void TapSkillShoutShockwave::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                   float shieldDamageRate, int fixedDamage, float angle, int timeStamp,
                                   float hateFrames,
                                   std::shared_ptr<TapSkillShoutProcess::HatedEnemies> hated, bool inverted) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, fixedDamage, angle, false,
                                true, true, timeStamp, nullptr, nullptr, false);
    onDamage = [this](AttackSkillObject&, EnemyObject& enemy) { Taunt(enemy); };
    forceHateEffectFrame = hateFrames;
    hatedEnemies = std::move(hated);
    isImageInverted = inverted;
    // Read without a null check, so a caller needs a row; the process ends the cast earlier when
    // it has none.
    particleSpeed = param->SpeedRate();
    for (const auto& ref : animationParticles)
        if (engine::ParticleSystem* particle = ref.Get()) particle->main.simulationSpeed = particleSpeed;
    FanShapeColliderGenrator* generator = colliderGenerator.Get();
    if (!fanBuilt && generator)
        if (engine::PolygonCollider2D* fan = generator->GenerateFanShapeCollider(FanAngle)) {
            // The builder's fan opens along +y; the shockwave's along +x, its angle.
            std::vector<engine::Vector2> points = fan->points();
            // A quarter turn clockwise: the point (0, 1) becomes (1, 0). It is done once, since
            // fanBuilt keeps later set-ups out of here.
            for (engine::Vector2& point : points)
                point = engine::Vector2(point.y, -point.x);
            fan->SetPoints(std::move(points));
            fanBuilt = true;
        }
    // A completion source completes only once, so each use gets a new one before the callback can
    // fire.
    waitForDisappearedTaskSource.emplace();
    onDisappeared = [this](AttackSkillObject&) {
        if (waitForDisappearedTaskSource) waitForDisappearedTaskSource->TrySetResult();
    };
}

engine::Task<void> TapSkillShoutShockwave::WaitForDisappearedTask() const {
    if (!waitForDisappearedTaskSource) co_return;
    co_await waitForDisappearedTaskSource->GetTask();
}

void TapSkillShoutShockwave::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased() || !isImageInverted) return;
    // The right-hand turn applies first: the picture flips about its own x axis and is then aimed.
    // At 180 degrees the aiming turn alone would show it upside down.
    transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, damageHitAngle) *
                                  engine::Quaternion::Euler(180.0f, 0.0f, 0.0f));
}

void TapSkillShoutShockwave::Taunt(EnemyObject& enemy) {
    ::Player* owner = Player();
    if (!owner || !owner->IsLocalPlayer() || !hatedEnemies) return;
    // The list is compared by object, and a reference whose enemy is gone matches nothing.
    const bool hated =
        std::any_of(hatedEnemies->begin(), hatedEnemies->end(),
                    [&enemy](const engine::ObjectRef<EnemyObject>& ref) { return ref.Get() == &enemy; });
    if (hated) return;
    enemy.SetForceHateByLocalPlayer(*owner, forceHateEffectFrame, ServerTimeStamp());
    hatedEnemies->emplace_back(&enemy);
}

void TapSkillShoutShockwave::Reset() {
    TapSkillAttackObject::Reset();
    forceHateEffectFrame = 0.0f;
    waitForDisappearedTaskSource.reset();
    particleSpeed = 1.0f;
    hatedEnemies.reset();
    isImageInverted = false;
}
