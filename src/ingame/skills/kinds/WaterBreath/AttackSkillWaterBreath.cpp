/*
 * Holds a breath attack in front of its owner and ties its sound to its lifetime. Play switches
 * the collider off for a short delay and starts the sound on the owner's device, while FixedUpdate
 * keeps moving and turning the breath with the owner. When the breath disappears, the callback
 * installed by Setup stops the sound and completes the task source for whoever waits on it.
 */
#include "ingame/skills/kinds/WaterBreath/AttackSkillWaterBreath.h"

#include "audio/AudioManager.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

using BreathSound = KorvoAudioDefinition::InGamePlayerSound::Kind;

void AttackSkillWaterBreath::Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                                   float playerShieldDamageRate, bool canDestroyByWall, bool useStayingHit) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f,
                                 canDestroyByWall, useStayingHit, false, true, nullptr, nullptr, true);
    // A completion source can finish only once, so each use of the object needs a fresh one.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    // Set after the base Setup, which is given null callbacks. The lambda captures nothing and
    // works on the object passed to it, so it needs no reference of its own.
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<AttackSkillWaterBreath&>(self).OnBreathDisappeared();
    };
}

void AttackSkillWaterBreath::Reset() {
    AttackSkillCommonBase::Reset();
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    // The value -1 means that no sound index is known, which keeps a reused breath from stopping a
    // sound of its earlier use.
    breathSoundPlayerIndex = -1;
}

BreathSound AttackSkillWaterBreath::BreathSoundKind() const {
    if (IsNormalEvolved()) return BreathSound::SubSkill_EvolvedWaterBreath_Shoot;
    if (IsAssistEvolved()) return BreathSound::SubSkill_AssistEvolvedWaterBreath_ShootBreath;
    return BreathSound::SubSkill_WaterBreath_Shoot;
}

bool AttackSkillWaterBreath::IsColliderEnabled() const {
    const engine::Collider2D* collider = myCollider.Get();
    return collider && collider->enabled();
}

void AttackSkillWaterBreath::EnableCollider(bool enabled) {
    if (engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(enabled);
}

void AttackSkillWaterBreath::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    DelayColliderAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
    const ::Player* owner = Player();
    if (!owner || !owner->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) {
        engine::ObjectRef<AttackSkillWaterBreath> self(this);
        // The index arrives through a callback, possibly after the breath is gone, hence the
        // reference that is looked up first.
        audio->PlayInGamePlayerSound(BreathSoundKind(), 0.0f, nullptr, [self](int index) {
            if (AttackSkillWaterBreath* breath = self.Get()) breath->breathSoundPlayerIndex = index;
        });
    }
}

// The token is cancelled on release, so a breath that ends during the delay does not get its
// collider switched back on.
engine::Task<void> AttackSkillWaterBreath::DelayColliderAsync(engine::CancellationToken cancel) {
    EnableCollider(false);
    co_await DelayFrameByActionDeltaTime(ColliderEnableDelayFrame, cancel);
    EnableCollider(true);
}

void AttackSkillWaterBreath::FixedUpdate() {
    if (IsReleased()) return;
    const ::Player* owner = Player();
    if (!owner) return;
    // One angle sets the hit direction, the offset and the rotation, so the three cannot drift
    // apart.
    damageHitAngle = owner->GetLastMoveAngle();
    transform()->SetPosition(owner->GetCenterPosition() + MathMisc::AngleToDirection(damageHitAngle) *
                                                              levelParams->ForwardPositionOffset());
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle));
}

void AttackSkillWaterBreath::OnBreathDisappeared() {
    const ::Player* owner = Player();
    // Stopping needs the same sound kind that Play used together with the stored index; at -1
    // there is nothing to stop.
    if (owner && owner->IsCurrentPlayer() && breathSoundPlayerIndex != -1)
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->StopInGamePlayerSoundAsync(BreathSoundKind(), breathSoundPlayerIndex, SoundFadeOutSecond)
                .Forget();
    // Outside the sound condition, so waiters are released for other players' breaths too.
    waitForDisappearedTaskSource.TrySetResult();
}
