#pragma once
// The focus heal's objects.
// - AttackSkillFocusHealLightBall (normal and evolved): hovers behind its owner with eight
//   launchers like the focus laser's ball and sends volleys of LaserCount heal lasers to the living
//   team-mates nearest it (the extras on the nearest), all of them gone, then CoolTime. Every
//   device shows it at full opacity.
// - AttackSkillFocusHealLaser (AttackSkillFocusHeal, AttackSkillEvolvedFocusHeal): a beam on the free
//   launcher nearest its team-mate, following it each fixed step and healing it every RepeatHitFrame
//   on the device that plays it; a lost team-mate (dead, or beyond LaserMaxRange of the launcher)
//   holds the beam MinimumShotFrame frames without healing, then the nearest living team-mate of the
//   launcher is taken. The evolved one buffs its team-mate and its owner each time its beam lights.
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillFocusBeamBase.h"

class PlayerSkillProcessFocusHeal;

class AttackSkillFocusHealLaser final : public AttackSkillFocusBeamBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, engine::Vector3 initialPosition,
               PlayerSkillProcessFocusHeal* process, ::Player* targetPlayer, int fixedHealValue,
               engine::CancellationToken cancellation);
    void Reset() override;
    void Play() override;

    // Whether the beam is shown.
    bool IsActiveLaser() const { return IsLaserShown(); }
    ::Player* CurrentTargetPlayer() const { return currentTargetPlayer.Get(); }

  private:
    bool IsTargetLost() const;
    engine::Transform* FreeLauncherNear(const ::Player& player) const;
    void ActivateLaserEffect(bool isActive);
    void AddEvolvedInGameBuff();
    void HealCurrentTargetPlayer();
    engine::Task<void> SyncLaserAsync(engine::CancellationToken cancel);
    engine::Task<void> TargetWatchDogAsync(engine::CancellationToken cancel);
    engine::Task<void> HealAsync(engine::CancellationToken cancel);

    engine::ObjectRef<PlayerSkillProcessFocusHeal> skillProcesser;
    engine::ObjectRef<::Player> currentTargetPlayer;
    int fixedHealValue = 0;
    float laserMaxRange = 0.0f;
    float minimumShotFrame = 0.0f;
    std::vector<::Player*> targetPlayerList;
    std::vector<::Player*> sortedTargetPlayerList;
};

class AttackSkillFocusHealLightBall final : public AttackSkillFocusLightBallBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, PlayerSkillProcessFocusHeal* process,
               float positionAngle);
    void Reset() override;
    void Play() override;
    void Release() override;

    // From the first laser of a volley until the whole volley has gone.
    bool IsActiveFocusHealLaser() const { return !generatedFocusHealLaserList.empty(); }

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);

    engine::ObjectRef<PlayerSkillProcessFocusHeal> skillProcesser;
    int laserCount = 0;
    float laserMaxRange = 0.0f;
    std::vector<::Player*> targetPlayerList;
    std::vector<::Player*> sortedTargetPlayerList;
    std::vector<engine::ObjectRef<AttackSkillFocusHealLaser>> generatedFocusHealLaserList;
};
