/*
 * Drops a picture onto its object and turns the disappearance into an explosion. Play lifts the
 * picture and installs the callback, FixedUpdate lowers it and calls Disappear on landing, and the
 * callback then calls CreateExplosion. The flag falling_ is set only by Play and cleared by the
 * first disappearance, so one play bursts at most once.
 */
#include "ingame/tap/skills/SpredSake/TapSkillSpredSakeBarrel.h"

#include "engine/object/Transform.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;
}  // namespace

void TapSkillSpredSakeBarrel::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                    float shieldDamageRate, int fixedDamage, float angle, int timeStamp,
                                    const TapSkillSpredSakeProcess::ExtraParam& extra) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, fixedDamage, angle, true,
                                true, true, timeStamp, nullptr, nullptr, false);
    extraParam = extra;
}

void TapSkillSpredSakeBarrel::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased()) return;
    // A copy played 10 frames late with a FallAccelFrame of 30 starts at 10 and has about 20
    // frames of acceleration left.
    elapsedFrame = DelayedFrameByTimeStamp();
    if (engine::Transform* image = barrelIamgeObject.Get()) {
        // This is the picture's place before it is lifted, not the top of the fall; landing puts
        // it back there.
        fallStartPosition = image->localPosition();
        image->SetLocalPosition(engine::Vector3(0.0f, extraParam.FallStartOffset, 0.0f));
    }
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_AppearSakeBarrel);
    falling_ = true;
    onDisappeared = [this](AttackSkillObject&) {
        if (!falling_) return;
        falling_ = false;
        if (IsGaming()) CreateExplosion(transform()->position());
    };
    currentFallSpeed = 0.0f;
}

void TapSkillSpredSakeBarrel::FixedUpdate() {
    if (IsReleased() || !falling_) return;
    const float dt = GetActionDT();
    elapsedFrame += dt;
    // With dt 1, FallAccelSpeed 0.02 and FallAccelFrame 30, the speed of a punctual barrel grows
    // on frames 1 to 29 and then stays at 0.58.
    if (elapsedFrame < static_cast<float>(extraParam.FallAccelFrame))
        currentFallSpeed += dt * extraParam.FallAccelSpeed;
    engine::Transform* image = barrelIamgeObject.Get();
    // The height is tested before the move, so the picture may end a step below 0 and land on the
    // next update. A barrel without a picture lands at once.
    if (!image || image->localPosition().y <= 0.0f) {
        if (image) image->SetLocalPosition(fallStartPosition);
        Disappear();
        return;
    }
    image->SetLocalPosition(image->localPosition() - engine::Vector3(0.0f, dt * currentFallSpeed, 0.0f));
}

void TapSkillSpredSakeBarrel::CreateExplosion(engine::Vector3 position) {
    const Skill::LevelParams* row =
        levelParams ? TapSkillSpredSakeProcess::ExplosionParams(*levelParams) : nullptr;
    if (!row) return;
    const ForceHate taunt = LendTauntingBlast(Loaded::TapSkillSpredSakeExplosion, position, *row);
    forceHateEffectFrame = taunt.frames;
    forceHateEffectTimestamp = taunt.timestamp;
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_SakeBarrelExplosion);
}

void TapSkillSpredSakeBarrel::Reset() {
    TapSkillAttackObject::Reset();
    extraParam = {};
    fallStartPosition = engine::Vector3::zero;
    elapsedFrame = currentFallSpeed = forceHateEffectFrame = 0.0f;
    forceHateEffectTimestamp = 0;
    falling_ = false;
}
