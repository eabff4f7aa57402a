#pragma once
// What the focus lasers and the focus heals share.
// - AttackSkillFocusLightBallBase: a light ball hovering at an offset, turned by its angle, around
//   its owner, ringed by eight launchers; its disappearance takes the beam on each launcher along.
// - AttackSkillFocusBeamBase: a beam hung on the free launcher nearest its target, stretched from
//   there to the target and turned to it; its disappearance completes its task.
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Transform.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class AttackSkillFocusBeamBase : public AttackSkillCommonBase {
  public:
    static constexpr float LaserVisualLength = 5.0f;

    void Reset() override;

    // Completes when the beam disappears; ends with the token.
    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }
    bool IsLaserShown() const;

    // Set by the light ball after the set-up.
    std::vector<engine::ObjectRef<engine::Transform>> LaserLauncherObjectList;
    // Template field: the visible beam.
    engine::ObjectRef<engine::Transform> laserEffectObject;

  protected:
    // The common set-up of a beam living its LifeTime, whose disappearance completes its task.
    void SetupBeam(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
                   float playerShieldDamageRate, float ballScaleRate, engine::CancellationToken cancellation);
    // Of the launchers that exist and hold nothing, the one nearest the target; the first wins a tie.
    engine::Transform* GetLaserLauncherTransform(engine::Vector3 target) const;
    // Onto the launcher at local position zero and no local rotation, at the local scale.
    void HangOn(engine::Transform& launcher, engine::Vector3 localScale);
    // Shows or hides the beam; whether that changed it.
    bool SetLaserShown(bool shown);
    // Stretched from the launcher to the target (the ball's scale cancelled out), its width kept,
    // turned to the target, the hits' angle with it.
    void StretchTo(engine::Vector3 target);
    // The beam's release or its owner's destruction, or the light ball's token.
    engine::CancellationToken LinkSyncCancellation();

    float lightBallScaleRate = 0.0f;
    engine::Vector3 originalScale;

  private:
    engine::CompletionSource<> waitForDisappearedTaskSource;
    engine::CancellationToken laserSyncCancellation;
    engine::CancellationTokenSource linkedCancellation;
};

class AttackSkillFocusLightBallBase : public AttackSkillCommonBase {
  public:
    static constexpr int LaserLauncherObjectCount = 8;
    static constexpr float LaserLauncherMargin = 0.05f;

    // The owner's centre plus (x, -y) of the offset turned by the angle.
    class PlayerPositionTrackable final : public AttackSkillCommonBase::IPlayerPositionTrackable {
      public:
        PlayerPositionTrackable(engine::Vector2 shotOffset, float positionAngle)
            : shotOffset(shotOffset), positionAngle(positionAngle) {}
        engine::Vector3 GetAttackPosition(const ::Player& player) override;

      private:
        engine::Vector2 shotOffset;
        float positionAngle;
    };

    void Reset() override;
    void Disappear() override;
    void SetActiveLightBall(bool isActive);

    bool IsLightBallActive() const;
    const std::vector<engine::ObjectRef<engine::Transform>>& Launchers() const {
        return laserLauncherObjectList;
    }

    // Template field: the glow, on from the first volley.
    engine::ObjectRef<engine::Transform> lightBallEffectObject;

  protected:
    // The common set-up of a ball without lifetime that goes with its owner's death, tracking the
    // offset turned by the angle.
    void SetupLightBall(int playerId, const ::Skill::LevelParams* param, engine::Vector2 offset,
                        float positionAngle, float scaleRate);
    // At its place and scale, ringed by the launchers.
    void PlaceLightBall();

  private:
    void GenerateLaserLauncherObject();

    float lightBallScaleRate = 0.0f;
    engine::Vector3 initialPosition;
    std::vector<engine::ObjectRef<engine::Transform>> laserLauncherObjectList;
};
