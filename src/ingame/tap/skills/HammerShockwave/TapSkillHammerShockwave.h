#pragma once
// The hammer of the hammer shockwave: a child (hammerParentTransform) at the impact offset whose
// arm (hammerArmTransform) swings about z. Its phases, each a fixed step at a time: Begin (until
// ScaleUpDelay frames after the cast, so a late copy shortens only this one), ScaleUp (24 frames
// under a smoke, then the hammer grows by ScaleUpRate), Wait (SwingDownStartDelay), SwingUp (the
// arm speeds up by SwingUpSpeed a frame until it has turned SwingUpAngle), SwingDown (back at an
// acceleration of SwingDownSpeed, stopping exactly at 0) and End, one step later: the shockwave of
// sub-effect 0 at the impact point, and the hammer disappears. It has no life timer.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "ingame/tap/framework/TapSkillAttackObject.h"
#include "ingame/tap/skills/HammerShockwave/TapSkillHammerShockwaveProcess.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TapSkillHammerShockwave final : public TapSkillAttackObject {
  public:
    static constexpr float SwingUpSpeed = 3.0f;
    static constexpr float ScaleUpFrames = 24.0f;
    enum class SequenceID : int {
        None = 0,
        Begin = 1,
        ScaleUp = 2,
        Wait = 3,
        SwingUp = 4,
        SwingDown = 5,
        End = 6
    };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, int fixedDamageValue, float angle, int startTimeStamp,
               bool isLeft, engine::Vector3 hammerPosition,
               const TapSkillHammerShockwaveProcess::ExtraParam& extraParam, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;

    SequenceID CurrentSequenceID() const { return currentSequenceID; }
    engine::Vector3 ImpactPosition() const { return impactPosition; }
    float ForceHateEffectFrame() const { return forceHateEffectFrame; }
    bool IsLeft() const { return isLeft; }
    // The arm's z angle in [0, 360).
    float ArmAngle() const { return armAngle_; }

    // Template fields.
    engine::ObjectRef<engine::Transform> hammerParentTransform;
    engine::ObjectRef<engine::Transform> hammerArmTransform;

  protected:
    void FixedUpdate() override;

  private:
    void ChangeSequence(SequenceID next);
    void SetArmAngle(float angle);
    void StartScaleUp();
    void CreateShockwave();
    void DestroySmoke();

    SequenceID currentSequenceID = SequenceID::None;
    bool isLeft = false;
    engine::Vector3 hammerPosition;
    TapSkillHammerShockwaveProcess::ExtraParam extraParam;
    float forceHateEffectFrame = 0.0f;
    int forceHateEffectTimestamp = 0;
    engine::Vector3 impactPosition;
    float elapsedTime = 0.0f;
    float currentSwingDownSpeed = 0.0f;
    float swingDownStartAngle = 0.0f;
    engine::ObjectRef<engine::GameObject> smokeEffect;
    // The reset puts the arm back to its template's angle.
    float armAngle_ = 0.0f;
};
