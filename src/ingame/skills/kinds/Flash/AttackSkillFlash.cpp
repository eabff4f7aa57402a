/*
 * Sets up the flash's fan-shaped attack and the short-lived visuals around it. Setup hands the
 * base class a static hit callback, Play then builds the fan's collider, and each reported hit
 * plays a sound and lends a spark. Follow attaches two trackers that place and turn the fan by the
 * owner's centre and last move angle. The visual class runs a timer only when it was set up with a
 * positive lifetime.
 */
#include "ingame/skills/kinds/Flash/AttackSkillFlash.h"

#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/player/Player.h"

using FlashLoaded = IngameManagerDefs::LoadedObjects;

// The base gets OnDamageHit as its hit callback. The collider on the child is then registered
// separately, unless UseDoubleCollider holds.
void AttackSkillFlash::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                             float shieldDamageRate, float angle, OnDisappeared onDestroy) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, angle, false, true, false,
                                 true, &AttackSkillFlash::OnDamageHit, std::move(onDestroy), false);
    // The fan's collider stands on a child of its own.
    if (CommonAdditionalCollider* fan = damageCollider.Get(); fan && !UseDoubleCollider())
        SetupAsDamageHit(*this, *fan, nullptr);
}

void AttackSkillFlash::Play() {
    AttackSkillCommonBase::Play();
    // The base Play may already have released the object, and a released flash must not get a
    // collider.
    if (IsReleased()) return;
    if (FanShapeColliderGenrator* generator = colliderGenrator.Get())
        generator->GenerateFanShapeCollider(FanAngle);
}

engine::Vector3 AttackSkillFlash::PlayerPositionTrackable::GetAttackPosition(const ::Player& player) {
    return player.GetCenterPosition() + MathMisc::AngleToDirection(player.GetLastMoveAngle()) * offset;
}

engine::Quaternion AttackSkillFlash::PlayerRotationTrackable::GetAttackRotation(const ::Player& player) {
    return engine::Quaternion::Euler(0.0f, 0.0f, player.GetLastMoveAngle());
}

void AttackSkillFlash::Follow(float forwardOffset) {
    if (!ownPositionTrackable_) ownPositionTrackable_ = std::make_shared<PlayerPositionTrackable>();
    if (!ownRotationTrackable_) ownRotationTrackable_ = std::make_shared<PlayerRotationTrackable>();
    // The trackers are made once and kept, so the offset is written on each call; otherwise a
    // reused flash would keep the distance of its previous use.
    ownPositionTrackable_->offset = forwardOffset;
    positionTrackable = ownPositionTrackable_;
    rotationTrackable = ownRotationTrackable_;
}

void AttackSkillFlash::OnDamageHit(AttackSkillObject& object, EnemyObject& enemy) {
    // The cast holds because only AttackSkillFlash::Setup passes this callback on.
    auto& flash = static_cast<AttackSkillFlash&>(object);
    if (InGamePlayerSoundAccessHelper* sound = flash.SoundAccessHelper())
        sound->RequestPlayInGamePlayerSound(
            flash.IsNormalEvolved() ? KorvoAudioDefinition::InGamePlayerSound::Kind::SubSkill_EvolvedFlash_Hit
                                    : KorvoAudioDefinition::InGamePlayerSound::Kind::SubSkill_Flash_Hit);
    flash.GenerateHitEffect(enemy.GetCenterPosition());
}

void AttackSkillFlash::GenerateHitEffect(engine::Vector3 position) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    auto* spark =
        manager ? manager->LendOrInstantiate<AttackSkillFlashEffect>(
                      FlashLoaded::AttackSkillFlashHitEffect, position, engine::Quaternion::identity, nullptr)
                : nullptr;
    // The spark gets the flash's own player and level parameters, and lasts 18 frames.
    if (spark) spark->Setup(PlayerId, levelParams, HitEffectLifeTimeFlame);
}

void AttackSkillFlashEffect::Setup(int playerId, const ::Skill::LevelParams* skillParams, float lifeTime) {
    SetupSkill(playerId, 0.0f, 0.0f, skillParams, false);
    lifeTimeFlame = lifeTime;
}

void AttackSkillFlashEffect::Reset() {
    AttackSkillObject::Reset();
    // Back to 0, so that a reused visual does not inherit the timer of its last use.
    lifeTimeFlame = 0.0f;
}

void AttackSkillFlashEffect::Play() {
    DisableSubSkillRenderers = ShouldDisableSubSkillRenderers(PlayerId, SkillKind());
    UpdateRenderersVisibility();
    // With a lifetime of 0 no timer starts, and the visual stays until its holder calls Disappear.
    if (lifeTimeFlame > 0.0f)
        DisappearByFrameTime(lifeTimeFlame, CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}
