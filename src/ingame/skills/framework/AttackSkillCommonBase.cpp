/*
 * Prepares, starts and follows one use of an attack object. Setup stores the values, callbacks and
 * alpha of that use; Play then applies scale and alpha and launches up to three unawaited tasks,
 * for life time, position and rotation, which share one cancellation token. Contacts take one of
 * two routes, chosen by UseDoubleCollider: the common hit handling, or wall handling alone with
 * damage left to the second collider. Trackables have to be set before Play, since it decides
 * there whether to start their loops.
 */
#include "ingame/skills/framework/AttackSkillCommonBase.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/player/Player.h"
#include "masterdata/tables/SkillTables.h"

AttackSkillCommonBase::AttackSkillCommonBase() = default;
AttackSkillCommonBase::~AttackSkillCommonBase() = default;

void AttackSkillCommonBase::Awake() {
    AttackSkillObject::Awake();
    // The template's own alpha is kept because Play overwrites the sprite's colour: with 0.5 kept,
    // a baseAlpha of 0.4 gives 0.2, and a later use at 1.0 gives 0.5 again instead of compounding.
    if (const engine::SpriteRenderer* sprite = spriteRenderer.Get()) spriteTemplateAlpha_ = sprite->color().a;
}

void AttackSkillCommonBase::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                  float shieldDamageRate, float angle, bool destroyByWall, bool stayingHit,
                                  bool isTapSkill, bool selfDestroy, OnDamage damageCallback,
                                  OnDisappeared disappearedCallback, bool selfDisappearByPlayerDie) {
    SetupSkill(playerId, attackPower, shieldDamageRate, param, selfDisappearByPlayerDie);
    canSelfDestroy = selfDestroy;
    SetOnTriggerSetting(destroyByWall, stayingHit);
    if (isTapSkill) {
        baseAlpha = 1.0f;
    } else {
        baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
        DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(playerId, param->SkillKind());
    }
    if (UseDoubleCollider()) {
        // Play puts scale on the object, so a wall collider below it in the hierarchy needs the
        // inverse to keep its size: rate 0.5 at scale 2 gives 0.25, and 0.25 times 2 is 0.5.
        const float rate = param->Master().WallHitSizeRate() / scale;
        wallHitCollider->transform()->SetLocalScale(engine::Vector3(rate, rate, rate));
        SetupAsDamageHit(*this, *damageCollider, onExitDamageCollider);
    }
    damageHitAngle = angle;
    onDamage = std::move(damageCallback);
    onDisappeared = std::move(disappearedCallback);
    soundAccessHelper_.emplace(Player(), *GetManagerHolder(), *levelParams, isTapSkill);
}

void AttackSkillCommonBase::Reset() {
    spineAccessHelper.Reset();
    AttackSkillObject::Reset();
    positionTrackable.reset();
    rotationTrackable.reset();
}

void AttackSkillCommonBase::Play() {
    AttackSkillObject::Play();
    // The base start may leave the object released; nothing may be launched on it then.
    if (IsReleased()) return;
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    for (const auto& ref : particles)
        if (engine::ParticleSystem* particle = ref.Get()) SetAlphaForParticle(*particle, baseAlpha);
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
        engine::Color color = sprite->color();
        color.a = baseAlpha * spriteTemplateAlpha_;
        sprite->SetColor(color);
    }
    SetAlphaRederers();
    UpdateRenderersVisibility();
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerToken();
    if (canSelfDestroy) DisappearByFrameTime(lifeTime, cancel).Forget();
    if (positionTrackable) TrackPlayerPositionAsync(cancel).Forget();
    if (rotationTrackable) TrackPlayerRotationAsync(cancel).Forget();
    spineAccessHelper.Play();
    spineAccessHelper.SetAlpha(baseAlpha);
}

engine::Task<void> AttackSkillCommonBase::TrackPlayerPositionAsync(engine::CancellationToken cancel) {
    for (;;) {
        // Looked up again each step, as the owner may be gone after the wait; clearing the
        // trackable ends the loop too.
        const ::Player* owner = Player();
        if (!owner || !positionTrackable) co_return;
        transform()->SetPosition(positionTrackable->GetAttackPosition(*owner));
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> AttackSkillCommonBase::TrackPlayerRotationAsync(engine::CancellationToken cancel) {
    for (;;) {
        const ::Player* owner = Player();
        if (!owner || !rotationTrackable) co_return;
        transform()->SetRotation(rotationTrackable->GetAttackRotation(*owner));
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

void AttackSkillCommonBase::OnTriggerEnter2D(engine::Collider2D& other) {
    // Damage contacts arrive through the collider wired in Setup, so this handler is limited to
    // walls.
    if (UseDoubleCollider()) {
        DisapearByWallHit(other, *this);
        return;
    }
    OnTriggerCommon(other, *this);
}

void AttackSkillCommonBase::OnTriggerStay2D(engine::Collider2D& other) {
    // Repeated contacts count only in the single-collider form, and only with useStayingHit set.
    if (!UseDoubleCollider() && useStayingHit) OnTriggerCommon(other, *this);
}

void AttackSkillCommonBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (UseDoubleCollider() && collision.collider) DisapearByWallHit(*collision.collider, *this);
}
