#pragma once
// The spear's thrust (ESSpearSlash, ESESpearSlash): follows the owner's centre and facing through
// the process's trackers, hits with staying hits for LifeTime frames, knocks back on every
// knockbackLimitationCount-th hit (every hit for 0) and plays the thrust-hit sound for this
// device's player; its simulationSpeedParticles play effectSpeedRate times faster. When it
// disappears it stops the thrust sound the process started (when the process gave its player
// index) and completes WaitForDisappearedTask.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/CompletionSource.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillSpearSlashAttack final : public AttackSkillCommonBase {
  public:
    static constexpr float ThrustSoundFadeOutSecond = 0.5f;
    // The playback speed the particles get back at Reset.
    static constexpr float originalSimulationSpeed = 1.0f;

    // The particles whose playback speed follows the thrust speed (template).
    std::vector<engine::ObjectRef<engine::ParticleSystem>> simulationSpeedParticles;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, float effectSpeedRate, int knockBackLimitationCount,
               int thurstSoundPlayerListIndex);
    void Reset() override;
    void Play() override;

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }
    bool IsDisappeared() const { return waitForDisappearedTaskSource.IsCompleted(); }
    // The thrust sound's player index, when its start is reported after the set-up.
    void SetThurstSoundPlayerListIndex(int index) { thurstSoundPlayerListIndex = index; }
    int ThurstSoundPlayerListIndex() const { return thurstSoundPlayerListIndex; }
    float EffectSpeedRate() const { return effectSpeedRate; }

  private:
    void PlayHitSound();
    void OnSlashDisappeared();

    engine::CompletionSource<> waitForDisappearedTaskSource;
    float effectSpeedRate = 0.0f;
    int thurstSoundPlayerListIndex = -1;
};
