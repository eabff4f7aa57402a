#pragma once
// The base of every tap-skill process: the component of one short-lived object per cast, local or
// replayed. Setup takes the caster, the tap skill's level-1 parameters, the attack values handed to
// the objects, the start position and angle and the cast's server time stamp. When the object
// starts, the base places it, counts it as an active process of the caster and ends it
// (Disappear) at an area or quest clear and when the caster is deactivated; then the kind's
// StartProcess runs. A caster gone before the start ends it at once (never counted).
//
// Hook: StartProcess runs once, after the base's start; its loops run under
// CancelByDestroySelfOrPlayer and it calls Disappear when its work is done. Main thread.
#include <optional>

#include "engine/math/Vector3.h"
#include "engine/task/CallbackList.h"
#include "engine/task/Subscription.h"
#include "ingame/skills/framework/AttackPlayerTrackables.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"

class TapSkillProcessBase : public PlayerSkillProcessBase {
  public:
    // Keeps an attack object at the caster's centre plus a fixed offset.
    class PlayerPositionTrackable : public AttackPlayerPositionTrackable {
      public:
        explicit PlayerPositionTrackable(engine::Vector3 offset = engine::Vector3::zero) : offset(offset) {}
        engine::Vector3 GetAttackPosition(const Player& player) override;

      protected:
        engine::Vector3 offset;
    };

    // Once, right after the component is added and before the object's first frame.
    void Setup(int playerId, Skill::Kind tapSkillKind, float playerAttackPower, float playerShieldDamageRate,
               engine::Vector3 position, float angle, int startTimeStamp);
    // The point the caster's sign aimed at (zero: none), for the kinds that cast there.
    void SetSignPosition(engine::Vector3 position) { signPosition = position; }
    // Uncounts once and destroys the object; later calls do nothing.
    void Disappear();

    int StartTimeStamp() const { return startTimeStamp; }
    engine::Vector3 InitialPosition() const { return initialPosition; }
    engine::Vector3 SignPosition() const { return signPosition; }
    float Angle() const { return angle; }
    float PlayerAttackPower() const { return playerAttackPower; }
    float PlayerShieldDamageRate() const { return playerShieldDamageRate; }
    int FixedDamageValue() const { return fixedDamageValue; }
    bool IsDestroyed() const { return destroyed; }

  protected:
    void Start() final;
    void OnDestroy() override;
    // The kind's work, after the base's start.
    virtual void StartProcess() = 0;
    // The sign's point, or without a sign noSignDistance along the aim from the process's position.
    engine::Vector3 AimedPosition(float noSignDistance) const;

    int startTimeStamp = 0;
    engine::Vector3 initialPosition;
    engine::Vector3 signPosition;
    float angle = 0.0f;
    float playerAttackPower = 0.0f;
    float playerShieldDamageRate = 0.0f;
    int fixedDamageValue = 0;
    bool destroyed = false;

  private:
    bool counted_ = false;
    engine::Subscription questStateSubscription_;
    std::optional<engine::CallbackId> willSetActiveId_;
};
