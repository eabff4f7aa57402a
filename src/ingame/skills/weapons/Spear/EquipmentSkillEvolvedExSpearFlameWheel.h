#pragma once
// The flame spear's flame wheel under the gods-rare buff (ESESpearFlameWheel): holds on the
// owner's centre for shootStartDelaySecond seconds hitting with the holding row, then is shot along
// the owner's last move angle at the holding row's SpeedRate and takes the bullet row's parameters
// (a fresh re-hit key), flies that row's LifeTime frames and disappears. It outlives its owner's
// death. (The engine's particles have no playback speed, so rotationSpeedRate is only kept.)
#include <optional>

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

  private:
    engine::Task<void> SyncPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);

    float rotationSpeedRate = 0.0f;
    float shootStartDelaySecond = 0.0f;
    const ::Skill::LevelParams* wheelAttackLevelParams = nullptr;
    std::optional<engine::CancellationTokenSource> syncPositionCancellationSource;
    bool isShot = false;
};
