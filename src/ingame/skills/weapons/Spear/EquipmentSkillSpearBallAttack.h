#pragma once
// The spear's fire balls.
// - EquipmentSkillSpearBallAttack (ESSpearBall, ESESpearBall): circles the owner at RangeRate,
//   SpeedRate degrees per action frame (clockwise for RotateDirection Right, counter-clockwise for
//   Left), grows over enterFrame frames, and after LifeTime frames disappears: a normal-evolved
//   ball at full size, any other after shrinking over the last exitFrame frames.
//   WaitForDisappearedTask completes on every disappearance; the released ball follows only while
//   the quest is in play and the owner's object is active.
// - EquipmentSkillSpearReleasedBallAttack (ESESpearReleasedBall): flies outward from the point
//   where its ball ended, along the ball's angle at SpeedRate units per second, until it has gone
//   RangeRate beyond the ball's radius, then shrinks over exitFrame frames while flying on.
// Every motion stands still in the action pause.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/task/CompletionSource.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class EquipmentSkillSpearBallAttack final : public AttackSkillCommonBullet {
  public:
    enum class RotateDirection : int { Right = 0, Left = 1 };
    enum class VersatileIndex : int { RotateDirection = 0 };
    struct ExtraParam {
        RotateDirection rotateDirection = RotateDirection::Right;
    };
    using OnDestroyBall = std::function<void(EquipmentSkillSpearBallAttack&)>;

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool requireReleaseFireBall,
               OnDestroyBall onDestroyBall);
    void Reset() override;
    void Play() override;

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisAppearedTaskSource.GetTask(std::move(cancel));
    }
    bool IsDisappeared() const { return waitForDisAppearedTaskSource.IsCompleted(); }
    float positionAngle() const { return positionAngle_; }
    float Range() const { return levelParams ? levelParams->RangeRate() : 0.0f; }
    float AppearScale() const { return appearScale; }

    // Template fields: frames of the grow-in and of the shrink-out.
    int enterFrame = 30;
    int exitFrame = 30;

  private:
    engine::Task<void> AliveAsync(engine::CancellationToken cancel);
    engine::Task<void> RollingAsync(RotateDirection direction, engine::CancellationToken cancel);
    engine::Task<void> EnterAsync(engine::CancellationToken cancel);
    engine::Task<void> ExitAsync(engine::CancellationToken cancel);
    void OnBallDisappeared();
    bool IsOwnerInPlay() const;

    float positionAngle_ = 0.0f;
    float appearScale = 0.0f;
    engine::Vector3 originalScale;
    engine::CompletionSource<> waitForDisAppearedTaskSource;
    bool requireReleaseFireBall_ = false;
    OnDestroyBall onDestroyBall_;
};

class EquipmentSkillSpearReleasedBallAttack final : public AttackSkillCommonBullet {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, const EquipmentSkillSpearBallAttack& oldBall,
               float playerAttackPower, float playerShieldDamageRate);
    // The same from a ball's angle and orbit radius.
    void Setup(int playerId, const ::Skill::LevelParams* param, float ballAngle, float ballRange,
               float playerAttackPower, float playerShieldDamageRate);
    void Reset() override;
    void Play() override;

    float positionAngle() const { return positionAngle_; }
    float ReleasedDistance() const { return releasedDistance; }

    // Template field: frames of the shrink-out.
    int exitFrame = 30;

  private:
    engine::Task<void> AliveAsync(engine::CancellationToken cancel);
    engine::Task<void> ReleasingAsync(engine::CancellationToken cancel);
    engine::Task<void> ExitAsync(engine::CancellationToken cancel);

    float positionAngle_ = 0.0f;
    engine::Vector3 playerPositionOnReleased;
    float releasedDistance = 0.0f;
    float initialRange = 0.0f;
    engine::Vector3 originalScale;
    float disappearScale = 1.0f;
};
