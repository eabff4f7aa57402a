/*
 * Drives one thrust from set-up to disappearance. Setup hooks the hit and disappearance callbacks
 * into the common attack, Play speeds up the listed particles, and the disappearance fades out the
 * thrust sound and then completes the task the process waits on. Setup has to come before Play,
 * because Play uses the speed rate stored there.
 */
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearSlashAttack.h"

#include "audio/AudioManager.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/player/Player.h"

void EquipmentSkillSpearSlashAttack::Setup(int playerId, const ::Skill::LevelParams* param,
                                           float playerAttackPower, float playerShieldDamageRate, float angle,
                                           float speedRate, int knockBackLimitationCount,
                                           int soundPlayerListIndex) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, false,
                                 true, false, true, nullptr, nullptr, true);
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<EquipmentSkillSpearSlashAttack&>(self).OnSlashDisappeared();
    };
    effectSpeedRate = speedRate;
    SetKnockbackLimitationCount(knockBackLimitationCount);
    thurstSoundPlayerListIndex = soundPlayerListIndex;
    // Captures nothing and acts on the object passed in, so damage to enemies and hits on
    // breakable objects can share it.
    const auto hitSound = [](AttackSkillObject& self) {
        static_cast<EquipmentSkillSpearSlashAttack&>(self).PlayHitSound();
    };
    onDamage = [hitSound](AttackSkillObject& self, EnemyObject&) { hitSound(self); };
    onHitBreakableObject = [hitSound](AttackSkillObject& self, IBreakableObject&) { hitSound(self); };
}

void EquipmentSkillSpearSlashAttack::Play() {
    AttackSkillCommonBase::Play();
    // The rate is multiplied in, so a particle system at speed 1 with a rate of 1.5 plays at 1.5.
    // Reset has to restore the speed before the next use, or the rates would pile up: 1.5, then
    // 2.25.
    for (const auto& ref : simulationSpeedParticles)
        if (engine::ParticleSystem* particles = ref.Get()) particles->main.simulationSpeed *= effectSpeedRate;
}

void EquipmentSkillSpearSlashAttack::Reset() {
    AttackSkillCommonBase::Reset();
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    effectSpeedRate = 0.0f;
    // -1 means that no sound index is known, and OnSlashDisappeared then stops nothing.
    thurstSoundPlayerListIndex = -1;
    for (const auto& ref : simulationSpeedParticles)
        if (engine::ParticleSystem* particles = ref.Get())
            particles->main.simulationSpeed = originalSimulationSpeed;
}

void EquipmentSkillSpearSlashAttack::PlayHitSound() {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    const ::Player* owner = Player();
    // Other players' thrusts stay silent on this device.
    if (!owner || !owner->IsCurrentPlayer()) return;
    if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
        audio->PlayInGamePlayerSound(IsNormalEvolved() ? Sound::EquipmentSkill_EvolvedSpear_ThrustHit
                                                       : Sound::EquipmentSkill_Spear_ThurstHit,
                                     0.0f, nullptr, nullptr);
}

void EquipmentSkillSpearSlashAttack::OnSlashDisappeared() {
    using Sound = KorvoAudioDefinition::InGamePlayerSound::Kind;
    const ::Player* owner = Player();
    if (owner && owner->IsCurrentPlayer() && thurstSoundPlayerListIndex != -1)
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio
                ->StopInGamePlayerSoundAsync(IsNormalEvolved() ? Sound::EquipmentSkill_EvolvedSpear_ShootBeam
                                                               : Sound::EquipmentSkill_Spear_Thurst,
                                             thurstSoundPlayerListIndex, ThrustSoundFadeOutSecond)
                .Forget();
    // Completed outside the sound check, so whoever awaits the slash goes on even when the owner
    // is gone, belongs to another device or has no sound index.
    waitForDisappearedTaskSource.TrySetResult();
}
