/*
 * Runs the hammer as a state machine on the fixed step. Setup stores the cast's values, Play
 * places the hammer and enters Begin, and FixedUpdate then handles one phase per step, moving on
 * through ChangeSequence until End lends the shockwave and the hammer disappears. The arm's angle
 * lives in armAngle_, and the transform is written from it. Setup must come before Play, which
 * reads the side, offset and delays it stored.
 */
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwave.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/IngameManagerBase.h"

namespace {

using SoundKind = KorvoAudioDefinition::InGamePlayerSound::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;

}  // namespace

void TapSkillHammerShockwave::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                    float shieldDamageRate, int fixedDamage, float angle, int timeStamp,
                                    bool left, engine::Vector3 position,
                                    const TapSkillHammerShockwaveProcess::ExtraParam& extra,
                                    OnDisappeared disappeared) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, fixedDamage, angle, false,
                                true, false, timeStamp, nullptr, std::move(disappeared), false);
    isLeft = left;
    hammerPosition = position;
    extraParam = extra;
}

void TapSkillHammerShockwave::Play() {
    TapSkillAttackObject::Play();
    // The base class's Play can leave the object released, and a released hammer must not start
    // its phases.
    if (IsReleased()) return;
    if (engine::Transform* hammer = hammerParentTransform.Get()) {
        hammer->SetLocalPosition(hammerPosition);
        // Read back after the local offset is set, so this is the world position of the impact;
        // CreateShockwave uses it at the end.
        impactPosition = hammer->position();
        // Half a turn about x reverses the visible direction of the arm's z swing, so the same
        // angles serve both sides. The x offset is not affected.
        if (isLeft) hammer->SetLocalRotation(engine::Quaternion::Euler(180.0f, 0.0f, 0.0f));
    }
    // The template's pose is the starting angle. Later steps work from armAngle_, so no Euler
    // angles have to be read back from a quaternion.
    if (const engine::Transform* arm = hammerArmTransform.Get())
        armAngle_ = engine::Mathf::Repeat(arm->localEulerAngles().z, 360.0f);
    // Begin starts with the frames already lost. With a ScaleUpDelay of 30, a copy 40 frames late
    // leaves Begin on its first step, and the surplus 10 are dropped by ChangeSequence.
    elapsedTime = DelayedFrameByTimeStamp();
    currentSequenceID = SequenceID::Begin;
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_AppearHammer);
}

void TapSkillHammerShockwave::FixedUpdate() {
    const float dt = GetActionDT();
    if (IsReleased() || currentSequenceID == SequenceID::None || dt <= 0.0f) return;
    elapsedTime += dt;
    switch (currentSequenceID) {
        case SequenceID::Begin:
            if (elapsedTime >= extraParam.ScaleUpDelay) StartScaleUp();
            break;
        case SequenceID::ScaleUp:
            if (elapsedTime >= ScaleUpFrames) {
                // The growth is a single multiplication of the current scale, so it must happen
                // once per cast; leaving the phase in the same step ensures that.
                if (engine::Transform* hammer = hammerParentTransform.Get())
                    hammer->SetLocalScale(hammer->localScale() * extraParam.ScaleUpRate);
                DestroySmoke();
                ChangeSequence(SequenceID::Wait);
            }
            break;
        case SequenceID::Wait:
            if (elapsedTime >= extraParam.SwingDownStartDelay) ChangeSequence(SequenceID::SwingUp);
            break;
        case SequenceID::SwingUp: {
            // The speed is raised before it is applied. At one frame per step the arm gains 3, 6,
            // 9 and 12 degrees, so a SwingUpAngle of 30 is reached on the fourth step.
            currentSwingDownSpeed += dt * SwingUpSpeed;
            SetArmAngle(ArmAngle() + dt * currentSwingDownSpeed);
            // DeltaAngle copes with the wrap at 360: from 350 to 20 counts as 30. It reports at
            // most half a turn, so SwingUpAngle has to stay below 180.
            const float turned = engine::Mathf::DeltaAngle(swingDownStartAngle, ArmAngle());
            if (std::fabs(turned) >= static_cast<float>(extraParam.SwingUpAngle)) {
                swingDownStartAngle = ArmAngle();
                ChangeSequence(SequenceID::SwingDown);
            }
            break;
        }
        case SequenceID::SwingDown:
            currentSwingDownSpeed += dt * extraParam.SwingDownSpeed;
            // The clamp must come before SetArmAngle wraps the value. An arm at 4 moving 9 would
            // otherwise go from -5 to 355, and the test for 0 below would miss the impact.
            SetArmAngle(std::max(0.0f, ArmAngle() - dt * currentSwingDownSpeed));
            if (ArmAngle() <= 0.0f) ChangeSequence(SequenceID::End);
            break;
        case SequenceID::End:
            CreateShockwave();
            if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
                sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_HammerShockwave);
            // With None set, any further step returns at the top, so the shockwave is made once.
            currentSequenceID = SequenceID::None;
            Disappear();
            break;
        case SequenceID::None:
            break;
    }
}

void TapSkillHammerShockwave::ChangeSequence(SequenceID next) {
    elapsedTime = 0.0f;
    // Each swing starts from rest; without this the downward swing would begin with the speed
    // gathered on the way up.
    if (next == SequenceID::SwingUp || next == SequenceID::SwingDown || next == SequenceID::End)
        currentSwingDownSpeed = 0.0f;
    currentSequenceID = next;
}

void TapSkillHammerShockwave::SetArmAngle(float angle) {
    // Wraps into [0, 360), so 365 is stored as 5. The field changes even without an arm transform,
    // which lets the phases run to their end.
    armAngle_ = engine::Mathf::Repeat(angle, 360.0f);
    if (engine::Transform* arm = hammerArmTransform.Get())
        arm->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, armAngle_));
}

void TapSkillHammerShockwave::StartScaleUp() {
    // The angle from which SwingUp measures its turn. The arm does not move during ScaleUp and
    // Wait, so it still holds when the swing begins.
    swingDownStartAngle = ArmAngle();
    IngameManagerBase* manager = IngameManagerBase::Instance();
    engine::Transform* arm = hammerArmTransform.Get();
    // A missing manager, arm or smoke costs only the effect; the sound and the change of phase
    // still follow.
    if (manager && arm)
        if (engine::GameObject* smoke = manager->InstantiateLoadedObject(
                Loaded::TapSkillHammerSmokeEffect, arm->position(), engine::Quaternion::identity, nullptr)) {
            // The smoke takes the size the hammer is about to have: a ScaleRate of 2 and a
            // ScaleUpRate of 1.5 scale it by 3.
            const float scale = (levelParams ? levelParams->ScaleRate() : 1.0f) * extraParam.ScaleUpRate;
            smoke->transform()->SetLocalScale(smoke->transform()->localScale() * scale);
            smokeEffect = engine::ObjectRef<engine::GameObject>(smoke);
        }
    if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
        sounds->RequestPlayInGamePlayerSound(SoundKind::TapSkill_HammerScaleUp);
    ChangeSequence(SequenceID::ScaleUp);
}

void TapSkillHammerShockwave::CreateShockwave() {
    const Skill::LevelParams* row =
        levelParams ? TapSkillHammerShockwaveProcess::ShockwaveParams(*levelParams) : nullptr;
    // Without the row nothing is lent and the force-hate values stay as they were; End still plays
    // its sound and ends the hammer.
    if (!row) return;
    const ForceHate taunt = LendTauntingBlast(Loaded::TapSkillHammerShockwaveAttack, impactPosition, *row);
    forceHateEffectFrame = taunt.frames;
    forceHateEffectTimestamp = taunt.timestamp;
}

void TapSkillHammerShockwave::DestroySmoke() {
    if (engine::GameObject* smoke = smokeEffect.Get()) engine::Destroy(smoke);
    // Clearing the reference makes a second call harmless, as when Reset follows a finished
    // ScaleUp.
    smokeEffect = {};
}

void TapSkillHammerShockwave::Reset() {
    TapSkillAttackObject::Reset();
    // A hammer reset during ScaleUp still owns its smoke, which has to go with it.
    DestroySmoke();
    armAngle_ = 0.0f;
    // FixedUpdate does nothing in this state until Play enters Begin again.
    currentSequenceID = SequenceID::None;
    isLeft = false;
    hammerPosition = impactPosition = engine::Vector3::zero;
    extraParam = {};
    forceHateEffectFrame = elapsedTime = currentSwingDownSpeed = swingDownStartAngle = 0.0f;
    forceHateEffectTimestamp = 0;
}
