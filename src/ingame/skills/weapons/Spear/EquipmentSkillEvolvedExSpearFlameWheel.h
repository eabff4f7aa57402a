#pragma once
// The flame spear's flame wheel under the gods-rare buff (ESESpearFlameWheel): holds on the
// owner's centre for shootStartDelaySecond seconds hitting with the holding row, then is shot along
// the owner's last move angle at the holding row's SpeedRate and takes the bullet row's parameters
// (a fresh re-hit key), flies that row's LifeTime frames and disappears. It outlives its owner's
// death. With a rotationSpeedRate above 1 its particles play that many times faster than the
// speeds they had when the wheel was created.
#include <optional>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class EquipmentSkillEvolvedExSpearFlameWheel final : public AttackSkillCommonBullet {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float rotationSpeedRate, float shootStartDelaySecond,
               const ::Skill::LevelParams* wheelAttackLevelParams);
    void Reset() override;
    void Play() override;
    void Release() override;

    bool IsShot() const { return isShot; }
    float RotationSpeedRate() const { return rotationSpeedRate; }

  protected:
    void Awake() override;

  private:
    // Each of alphaParticles' speeds (rotationSpeedRate above 1), or the recorded ones.
    void SetParticleSpeeds(float rate);

    engine::Task<void> SyncPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);

    std::vector<float> defaultSimulationSpeedList;
    float rotationSpeedRate = 0.0f;
    float shootStartDelaySecond = 0.0f;
    const ::Skill::LevelParams* wheelAttackLevelParams = nullptr;
    std::optional<engine::CancellationTokenSource> syncPositionCancellationSource;
    bool isShot = false;
};
