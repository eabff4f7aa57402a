#pragma once
// The lock-on missile's objects, lent by PlayerSkillProcessLockonMissile with one volley's supply.
// - AttackSkillLockonMissileTargetScope: follows the owner ForwardPositionOffset ahead along its
//   last move; once it has stood still LockonStartDelaySecond frames it locks the enemies and
//   breakable objects in its box (a circle when evolved), each at once and again after
//   MultiLockonStartDelaySecond while found, a marker on every lock; at MaximumLockCount locks, or
//   when TotalLockOnTime has run while a lock existed, it waits for the markers' effects, fires one
//   missile per lock in a fan behind the owner and goes.
// - AttackSkillLockonMissileTargetMarker: sits on its lock until the lock is lost; its lock-on
//   effect is done after lockOnEffectDuration seconds; its scope ends it.
// - AttackSkillLockonMissileBullet: steers onto its lock's position in its LifeTime and, gone,
//   leaves the explosion there.
// A volley finishes with its supply, its process gone or not.
#include <array>
#include <memory>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/AttackSkillObjectSkillTargetInfo.h"

class AttackSkillLockonMissileBullet;
class AttackSkillLockonMissileTargetMarker;
class PlayerSkillProcesser;

// A lock: its target, and the frames it still waits for one more lock (0: locked on).
class LockonMissileTargetInfo : public AttackSkillObject::SkillTargetInfo {
  public:
    LockonMissileTargetInfo(const ManagerHolder& managerHolder, EnemyObject& enemy, float waitTime)
        : SkillTargetInfo(managerHolder, enemy), WaitTime(waitTime) {}
    LockonMissileTargetInfo(const ManagerHolder& managerHolder, const IBreakableObject& breakable,
                            float waitTime)
        : SkillTargetInfo(managerHolder, breakable), WaitTime(waitTime) {}

    bool IsLockedOn() const { return WaitTime == 0.0f; }
    void UpdateTime(float deltaTime);

    float WaitTime = 0.0f;
};

// One volley's owner, host, sub-effects (held by the host) and launch parameters.
struct LockonMissileSupply {
    struct ExtraParam {
        int MaximumLockCount = 0;
        float LockonRangeRate = 0.0f;
        float LockonStartDelaySecond = 0.0f;
        float MultiLockonStartDelaySecond = 0.0f;
        float TotalLockOnTime = 0.0f;
        float SpreadAngle = 0.0f;
        float ShotOffset = 0.0f;
        float ShotIntervalSecond = 0.0f;
        float AngleOffset = 0.0f;
        float InitialSpeed = 0.0f;
    };

    int playerId = 0;
    SkillDefs::Kind skillKind = SkillDefs::Kind::None;
    bool isEvolved = false;
    engine::ObjectRef<PlayerSkillProcesser> host;
    const ::Skill::LevelParams* targetMarkerLevelParams = nullptr;
    const ::Skill::LevelParams* lockonMissileLevelParams = nullptr;
    const ::Skill::LevelParams* explosionLevelParams = nullptr;
    ExtraParam extraParam;

    AttackSkillLockonMissileTargetMarker* GenerateTargetMarker(std::shared_ptr<LockonMissileTargetInfo> lock,
                                                               float lockOnEffectDuration,
                                                               float playbackSpeed);
    AttackSkillLockonMissileBullet* GenerateLockonMissile(
        std::shared_ptr<LockonMissileSupply> self, IngameManagerDefs::LoadedObjects bulletAssetId,
        engine::Vector3 startPosition, std::shared_ptr<LockonMissileTargetInfo> lock,
        IngameManagerDefs::LoadedObjects explosionAttackAssetId, float angleOffset, float initialSpeed);
    void GenerateExplosion(IngameManagerDefs::LoadedObjects attackAssetId, engine::Vector3 centerPosition);

    // Lent from the pools, counted for the skill on the host (hits too).
    template <class T>
    T* Lend(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position);
};

class AttackSkillLockonMissileTargetScope final : public AttackSkillCommonBase {
  public:
    enum class BulletColor : int { None = 0, Pink = 1, LightBlue = 2, Yellow = 3, Max = 4, Min = 1 };
    static constexpr float LockOnEffectDuration = 0.4f;
    static constexpr float PositionTolerance = 0.001f;
    static constexpr int QueryLayerMask = 4195392;

    // Ahead of the player's centre along its last move.
    class PlayerPositionTrackable final : public IPlayerPositionTrackable {
      public:
        explicit PlayerPositionTrackable(float offset) : offset(offset) {}
        engine::Vector3 GetAttackPosition(const ::Player& player) override;

      private:
        float offset;
    };

    void Setup(int playerId, const ::Skill::LevelParams* param, std::shared_ptr<LockonMissileSupply> supply);
    void Reset() override;
    void Play() override;
    void OnTriggerEnter2D(engine::Collider2D&) override {}
    void OnTriggerStay2D(engine::Collider2D&) override {}

    engine::Task<void> WaitForDisappearedTask() const { return waitForDisappearedTaskSource.GetTask(); }
    BulletColor GetNextBulletColor();
    const std::vector<std::shared_ptr<LockonMissileTargetInfo>>& LockedTargets() const {
        return lockedTargetList;
    }
    int MarkerCount() const { return static_cast<int>(generatedTargetMarkerList.size()); }
    bool IsPossibleLockonProcess() const { return isPossibleLockonProcess; }
    // The launch angles and first-heading turns of n missiles behind an owner whose last move
    // points at baseMoveAngle.
    struct Launch {
        float angle;
        float turn;
    };
    static std::vector<Launch> LaunchFan(float baseMoveAngle, int n, float spreadAngle, float angleOffset);

    // Template fields.
    engine::ObjectRef<engine::GameObject> effectRootObject;

  private:
    engine::Task<void> MonitorTargetScopePositionAsync(engine::CancellationToken cancel);
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);
    engine::Task<void> GetLockonTargetListAsync(engine::CancellationToken cancel);
    engine::Task<void> GenerateLockonMissileAsync(engine::CancellationToken cancel);
    // The area's targets into `found_` (emptied first); whether any.
    bool QueryTargets();
    void StartLockOnSequence(const std::shared_ptr<LockonMissileTargetInfo>& lock);
    bool IsSearchDone() const;

    std::shared_ptr<LockonMissileSupply> supply;
    engine::Vector3 initialPosition;
    engine::CompletionSource<> waitForDisappearedTaskSource;
    std::vector<engine::ObjectRef<AttackSkillLockonMissileTargetMarker>> generatedTargetMarkerList;
    BulletColor currentBulletColor = BulletColor::None;
    std::vector<engine::Collider2D*> overlapHitResults;
    float lockonRangeScale = 0.0f;
    bool isPossibleLockonProcess = false;
    bool searchEnded = false;
    std::vector<std::shared_ptr<LockonMissileTargetInfo>> lockedTargetList;
    std::vector<std::shared_ptr<LockonMissileTargetInfo>> waitingForLockonTargets;
    std::vector<std::shared_ptr<LockonMissileTargetInfo>> found_;
};

class AttackSkillLockonMissileTargetMarker final : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, std::shared_ptr<LockonMissileTargetInfo> lock,
               float lockOnEffectDuration, float playbackSpeed);
    void Reset() override;
    void Play() override;

    engine::Task<void> WaitForLockedOnTask() const { return waitForLockedOnTaskSource.GetTask(); }
    bool IsLockedOnEffectDone() const { return lockedOnEffectDone; }

  private:
    engine::Task<void> SyncTargetPositionAsync(engine::CancellationToken cancel);
    engine::Task<void> MonitorLockonEffectComplete(engine::CancellationToken cancel);

    std::shared_ptr<LockonMissileTargetInfo> lockonTargetInfo;
    float lockOnEffectDuration = 0.0f;
    float playbackSpeed = 1.0f;
    engine::CompletionSource<> waitForLockedOnTaskSource;
    bool lockedOnEffectDone = false;
};

class AttackSkillLockonMissileBullet final : public AttackSkillCommonBase {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, std::shared_ptr<LockonMissileSupply> supply,
               std::shared_ptr<LockonMissileTargetInfo> lock,
               IngameManagerDefs::LoadedObjects explosionAttackAssetId, float angleOffset,
               float initialSpeed);
    void Reset() override;
    void Play() override;

    engine::Vector3 Velocity() const { return velocityVector; }

  private:
    engine::Task<void> AttackAsync(engine::CancellationToken cancel);

    std::shared_ptr<LockonMissileTargetInfo> lockonTargetInfo;
    float angleOffset = 0.0f;
    float initialSpeed = 0.0f;
    engine::Vector3 velocityVector;
};
