#pragma once
// The focus laser's objects.
// - AttackSkillFocusLaserLightBall (normal and evolved): hovers at LightBallOffset, turned by its
//   angle, around its owner, rings itself with eight launchers and runs the volleys: LaserCount
//   lasers on the targets nearest the owner (the extras on the nearest), all of them gone, then
//   CoolTime. Its disappearance takes its lasers along.
// - AttackSkillFocusLaser (normal and evolved): a beam hung on the free launcher nearest its target,
//   stretched and turned to it once a frame, hitting only while it has a valid target; a lost
//   target holds the beam MinimumShotFrame frames, one beyond LaserMaxRange darkens it at once;
//   without a target it takes the owner's nearest on the free launcher nearest to it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillFocusBeamBase.h"

class EnemyObject;
class IBreakableObject;
class PlayerSkillProcessFocusLaser;

class AttackSkillFocusLaser final : public AttackSkillFocusBeamBase {
  public:
    // A target of the lasers and its last known position.
    class TargetInfo {
      public:
        enum class TargetKind : int { None = 0, Enemy = 1, BreakableObject = 2 };

        TargetInfo(int currentPlayerId, EnemyObject& enemy);
        TargetInfo(int currentPlayerId, const IBreakableObject& breakableObject);

        engine::Vector3 GetTargetPosition() const { return targetPosition; }
        // Squared distance from the owner's centre to the last known position.
        float GetSqrtDistanceToPlayer() const;
        bool IsLost() const;
        void UpdateTargetPosition();
        // Nearest first.
        static int DescendingSortByDistance(const TargetInfo& a, const TargetInfo& b);

        TargetKind Kind() const { return targetKind; }
        EnemyObject* TargetEnemy() const { return targetEnemy.Get(); }

      private:
        engine::ObjectRef<EnemyObject> targetEnemy;
        std::uint16_t breakableObjectUUID = 0;
        TargetKind targetKind = TargetKind::None;
        int currentPlayerId = 0;
        engine::Vector3 targetPosition;
    };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float positionAngle, PlayerSkillProcessFocusLaser* process,
               std::shared_ptr<TargetInfo> targetInfo, engine::CancellationToken cancellation);
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    const TargetInfo* CurrentTargetInfo() const { return currentTargetInfo.get(); }
    bool IsValidTarget() const { return isValidTarget; }

  private:
    engine::Transform* FreeLauncherNearTarget() const;
    void DropTarget();
    // Gives the target entry back to the process (for reuse) and holds none.
    void LetGoOfTarget();
    void UpdateLaser();
    engine::Task<void> SyncLaserAsync(engine::CancellationToken cancel);
    engine::Task<void> TargetWatchDogAsync(engine::CancellationToken cancel);

    engine::ObjectRef<PlayerSkillProcessFocusLaser> skillProcesser;
    std::shared_ptr<TargetInfo> currentTargetInfo;
    float laserMaxRange = 0.0f;
    float minimumShotFrame = 0.0f;
    float laserScaleRate = 0.0f;
    bool isValidTarget = false;
};

class AttackSkillFocusLaserLightBall final : public AttackSkillFocusLightBallBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, PlayerSkillProcessFocusLaser* process,
               float positionAngle);
    void Reset() override;
    void Play() override;

  private:
    engine::Task<void> AttackLoopAsync(engine::CancellationToken cancel);

    engine::ObjectRef<PlayerSkillProcessFocusLaser> skillProcesser;
    int laserCount = 0;
    float laserMaxRange = 0.0f;
    std::vector<std::shared_ptr<AttackSkillFocusLaser::TargetInfo>> targetInfoList;
};
