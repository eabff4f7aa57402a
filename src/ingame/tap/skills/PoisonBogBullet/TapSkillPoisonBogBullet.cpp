/*
 * Runs a shot in timed stages and leaves up to two area attacks where it ends. Play derives speed,
 * effect scale and lateness and starts AttackAsync, which waits out the charge and the finish
 * effect and then sets flying_; until then FixedUpdate moves nothing. Disappear removes the
 * effects, while the end callback registered in Setup spawns the explosion and the bog. Setup must
 * come before Play, which reads levelParams unchecked.
 */
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogBullet.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/tap/skills/PoisonBogBullet/TapSkillPoisonBogExplosion.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;
using SubEffectIndex = TapSkillPoisonBogBulletProcess::SubEffectIndex;

// The effect is a child of the bullet, so it is detached first and the bullet no longer carries it
// when reused. If the object is already gone, only the reference is cleared.
void DestroyEffect(engine::ObjectRef<engine::GameObject>& effect) {
    if (engine::GameObject* object = effect.Get()) {
        object->transform()->SetParent(nullptr, true);
        engine::Destroy(object);
    }
    effect = {};
}
}  // namespace

// The base gets no hit callback, only an end callback: the area attacks follow from the bullet's
// end, not from a hit as such.
void TapSkillPoisonBogBullet::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                    float shieldDamageRate, int fixedDamage, float angle, int timeStamp,
                                    const TapSkillPoisonBogBulletProcess::ExtraParam& extra) {
    TapSkillAttackObject::Setup(
        playerId, param, attackPower, shieldDamageRate, fixedDamage, angle, true, false, false, timeStamp,
        nullptr,
        [this](AttackSkillObject&) {
            if (IsGaming()) GeneratePoisonBogExplosion();
        },
        false);
    extraParam = extra;
}

void TapSkillPoisonBogBullet::Play() {
    TapSkillAttackObject::Play();
    // The base call may leave the bullet released; a charge started then would put effects on an
    // object no longer in use.
    if (IsReleased()) return;
    // Frames to seconds: a copy 6 frames late gets 0.1 s. Likewise a SpeedRate of 12 becomes 0.2
    // units a frame below.
    chargeAdjustSec = DelayedFrameByTimeStamp() / 60.0f;
    movePerFrame = levelParams->SpeedRate() / 60.0f;
    chargeEffectScale = levelParams->ScaleRate();
    AttackAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> TapSkillPoisonBogBullet::AttackAsync(engine::CancellationToken cancel) {
    SetDamageColliderActive(false);
    if (engine::ParticleSystem* particle = bulletParticle.Get()) particle->Stop();
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_PoisonBogCharge);
    chargeEffectObject =
        engine::ObjectRef<engine::GameObject>(GenerateEffect(Loaded::TapSkillPoisonBogCharge));
    // A ChargeSec of 1 with 0.1 s of lateness waits 0.9 s, so a late copy shoots together with the
    // others.
    co_await DelaySecondByActionDeltaTime(extraParam.ChargeSec - chargeAdjustSec, cancel);
    // Checked after each wait, because a cancelled one can resume here too, when the bullet may
    // already be released.
    if (cancel.IsCancellationRequested()) co_return;
    // The charge particles are only stopped here; the object stays under the bullet until
    // Disappear destroys it.
    if (engine::GameObject* charge = chargeEffectObject.Get())
        for (engine::ParticleSystem* particle : charge->GetComponentsInChildren<engine::ParticleSystem>())
            particle->Stop();
    chargeFinishEffectObject =
        engine::ObjectRef<engine::GameObject>(GenerateEffect(Loaded::TapSkillPoisonBogChargeFinish));
    co_await DelaySecondByActionDeltaTime(ChargeFinishSec, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    // The life runs in full from the shot: the charge took the lateness.
    disableAutoStartTimeStampAdjust = true;
    // Started at the shot, not in Play, so the charge does not use up the life. The flag above
    // must be set before this call, or the lateness would be taken off twice.
    DisappearByFrameTime(levelParams->LifeTime(), cancel).Forget();
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_ShotPoisonBogBullet);
    SetDamageColliderActive(true);
    if (engine::ParticleSystem* particle = bulletParticle.Get()) particle->Play();
    // Set last, so that no step moves the bullet before its collider and particles are on.
    flying_ = true;
}

void TapSkillPoisonBogBullet::FixedUpdate() {
    if (IsReleased() || !flying_) return;
    transform()->SetPosition(transform()->position() +
                             MathMisc::AngleToDirection(damageHitAngle) * (movePerFrame * GetActionDT()));
}

engine::GameObject* TapSkillPoisonBogBullet::GenerateEffect(IngameManagerDefs::LoadedObjects kind) {
    IngameManagerBase* manager = IngameManagerBase::Instance();
    engine::GameObject* effect =
        manager ? manager->InstantiateLoadedObject(kind, transform()->position(),
                                                   engine::Quaternion::identity, transform())
                : nullptr;
    // Multiplies the template's own scale instead of replacing it: 1.5 at a chargeEffectScale of 2
    // becomes 3. Play must therefore set chargeEffectScale before it starts AttackAsync, or the
    // effect would shrink to nothing.
    if (effect) effect->transform()->SetLocalScale(effect->transform()->localScale() * chargeEffectScale);
    return effect;
}

void TapSkillPoisonBogBullet::SetDamageColliderActive(bool active) {
    if (CommonAdditionalCollider* collider = damageCollider.Get()) collider->gameObject()->SetActive(active);
}

// Works at any stage, even in mid-charge: effects not yet made are skipped, and cleared references
// leave a second call nothing to destroy.
void TapSkillPoisonBogBullet::Disappear() {
    DestroyEffect(chargeEffectObject);
    DestroyEffect(chargeFinishEffectObject);
    flying_ = false;
    TapSkillAttackObject::Disappear();
}

void TapSkillPoisonBogBullet::GeneratePoisonBogExplosion() {
    // This check gates the bog as well: without the Explosion sub-effect neither appears. It also
    // guards the dereference of SubEffectParams below.
    if (!levelParams || !levelParams->CanUseSubEffectIndex(static_cast<int>(SubEffectIndex::Explosion)))
        return;
    const std::vector<::Skill::LevelParams>& rows = *levelParams->SubEffectParams();
    IngameManagerBase* manager = IngameManagerBase::Instance();
    if (!manager) return;
    // Read once, so that explosion and bog share the same spot.
    const engine::Vector3 position = transform()->position();
    if (auto* explosion = manager->LendOrInstantiate<AttackSkillCommonStational>(
            Loaded::TapSkillPoisonBogExplosion, position, engine::Quaternion::identity, nullptr)) {
        explosion->Setup(PlayerId, &rows[static_cast<int>(SubEffectIndex::Explosion)], playerAttackPower,
                         playerShieldDamageRate, 0.0f, false, true, true, true, nullptr, nullptr, false);
        // The explosion's Setup is not given the fixed damage, unlike the bog's, so it is set
        // afterwards.
        explosion->SetFixedDamageValue(fixedDamageValue);
    }
    // The bog is optional, and a failed lend of the explosion does not prevent it. Its sound plays
    // only if a bog was lent.
    if (!levelParams->CanUseSubEffectIndex(static_cast<int>(SubEffectIndex::PoisonBog))) return;
    if (auto* bog = manager->LendOrInstantiate<TapSkillPoisonBogExplosion>(
            Loaded::TapSkillPoisonBog, position, engine::Quaternion::identity, nullptr)) {
        if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
            sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_AppearPoisonBog);
        bog->Setup(PlayerId, &rows[static_cast<int>(SubEffectIndex::PoisonBog)], playerAttackPower,
                   playerShieldDamageRate, fixedDamageValue);
    }
}

// Clears flying_ so that a reused bullet stands still through its next charge. The effect
// references are left to Disappear.
void TapSkillPoisonBogBullet::Reset() {
    TapSkillAttackObject::Reset();
    extraParam = {};
    chargeAdjustSec = movePerFrame = chargeEffectScale = 0.0f;
    flying_ = false;
}
