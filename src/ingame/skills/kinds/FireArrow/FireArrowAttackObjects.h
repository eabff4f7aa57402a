#pragma once
// The fire arrow's objects and their lines of the attack-object table.
// - AttackSkillFireArrowStartAttack (AttackSkillFireArrowStart, AttackSkillEvolvedFireArrowStart):
//   the charge; it follows the owner's centre plus its offset along the owner's facing, turned to
//   it, hits touching enemies with the main row, and after LifeTime frames plays its start sound,
//   boots and half a second later ends, firing the arrow through its shot.
// - AttackSkillFireArrowBullet (AttackSkillFireArrowBullet, AttackSkillEvolvedFireArrowBullet): the
//   arrow; it flies at the Bullet row's speed, ends on walls, its penetration or its life, lays a
//   patch where it starts and then one each time it has travelled more than the interval (the
//   overshoot dropped; an interval of 0 lays one at every update at which it has moved).
// - AttackSkillFireArrowFireRoad (AttackSkillFireArrowFireRoad, AttackSkillEvolvedFireArrowFireRoad):
//   a patch; for the FireRoad row's LifeTime it burns the enemies standing in it under their re-hit
//   rule, gives the players standing in it the row's player buff (the owner only with self hits)
//   and breaks breakables on the owner's device; then its collider goes off for a harmless second
//   of fading.
#include <memory>
#include <vector>

#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/CompletionSource.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillFriendlyFireBulletBase.h"
#include "ingame/skills/kinds/FireArrow/PlayerSkillProcessFireArrow.h"

class AttackSkillFireArrowStartAttack final : public AttackSkillCommonBase {
  public:
    static constexpr float bootEffectDuration = 0.5f;
    static constexpr const char* bootHash = "boot";

    // The owner's centre plus the offset along its facing.
    class PlayerPositionTrackable final : public IPlayerPositionTrackable {
      public:
        explicit PlayerPositionTrackable(float offset) : offset(offset) {}
        engine::Vector3 GetAttackPosition(const ::Player& player) override;
        float offset;
    };
    // The owner's facing.
    class PlayerRotationTrackable final : public IPlayerRotationTrackable {
      public:
        engine::Quaternion GetAttackRotation(const ::Player& player) override;
    };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float shotAngle,
               std::shared_ptr<PlayerSkillProcessFireArrow::Shot> skillProcesser);
    void Reset() override;
    void Play() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;
    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }

    // Template field: the charge's animator (trigger "boot"), may be absent.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;

  private:
    engine::CompletionSource<> waitForDisappearedTaskSource;
    std::shared_ptr<PlayerSkillProcessFireArrow::Shot> skillProcesser_;
    // Made at the object's first charge and handed to the base at each one.
    std::shared_ptr<PlayerPositionTrackable> ownPositionTrackable_;
    std::shared_ptr<PlayerRotationTrackable> ownRotationTrackable_;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    bool endedByLife = false;
};

class AttackSkillFireArrowBullet final : public AttackSkillCommonBullet {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float shotAngle,
               std::shared_ptr<PlayerSkillProcessFireArrow::Shot> skillProcesser,
               float damageRoadIntervalDistance);
    void Reset() override;
    void Play() override;

    float DamageRoadTriggerCount() const { return damageRoadTriggerCount; }

  private:
    engine::Task<void> MeasureDistanceAsync(engine::CancellationToken cancel);
    engine::Task<void> FireRoadLoopAsync(engine::CancellationToken cancel);

    std::shared_ptr<PlayerSkillProcessFireArrow::Shot> skillProcesser_;
    float damageRoadIntervalDistance = 0.0f;
    float damageRoadTriggerCount = 0.0f;
    engine::Vector3 previousPosition;
};

class AttackSkillFireArrowFireRoad final : public AttackSkillFriendlyFireBulletBase {
  public:
    static constexpr float FadeOutDuration = 1.0f;
    static constexpr const char* endHash = "end";

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, engine::Vector3 initialPosition);
    void Reset() override;
    engine::Task<void> DisappearByFrameTime(float lifeFrame, engine::CancellationToken cancel) override;

    bool IsBurning() const;

    // Template fields: the patch's animator (trigger "end") and its damage collider.
    engine::ObjectRef<engine::SpriteAnimator> effectAnimator;
    engine::ObjectRef<engine::Collider2D> attackCollider;
};

std::vector<AttackObjectTable::Entry> FireArrowAttackObjectEntries();
