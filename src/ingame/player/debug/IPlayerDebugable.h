#pragma once
// The debug hook every player holds. The battle asks it at fixed points (invincibility, the HP
// check after a hit, the base attack power, the per-step process, a level-up's skill choice) and
// relies on the answers below, which are what the hook the player makes gives: never invincible,
// no override, rates 1, empty texts, nothing done. A debug hook overrides only what it changes.
#include <string>

class IPlayerDebugable {
  public:
    virtual ~IPlayerDebugable() = default;

    virtual void ApplySetting() {}
    virtual bool IsInvincible() const { return false; }
    // Called after a hit has lowered the HP, before the death check.
    virtual void DeathProof() {}
    virtual float GetDebugBurstChargeSpeedRate() const { return 1.0f; }
    virtual void SetDebugBurstChargeSpeedRate(float) {}
    virtual float GetDebugTapSkillChargeSpeedRate() const { return 1.0f; }
    virtual void SetDebugTapSkillChargeSpeedRate(float) {}
    virtual void EnableBaseAttackPowerOverride(bool) {}
    virtual bool IsEnableBaseAttackPowerOverride() const { return false; }
    virtual void SetBaseAttackPowerOverride(float) {}
    virtual float GetBaseAttackPowerOverride() const { return 0.0f; }
    virtual void EnableAttackDamageOverride(bool) {}
    virtual void SetAttackDamageOverride(int) {}
    virtual void VisiblePlayerCollision(bool) {}
    virtual void VisibleSkillCollision(bool) {}
    virtual bool IsVisibleSkillCollision() const { return false; }
    virtual int GetDPSCheckMeasurementTime() const { return 0; }
    virtual void SetDPSCheckMeasurementTime(int) {}
    virtual void DPSCheckProgress(float) {}
    virtual void StartDPSCheck() {}
    virtual bool IsAlreadyStartDPSCheck() const { return false; }
    virtual void CancelDPSCheck() {}
    virtual void ClearDPSCheckResult() {}
    virtual std::string GetInGameBuffInfo() const { return {}; }
    virtual std::string GetAbnormalConditionInfo() const { return {}; }
    virtual std::string GetPlayerFixedBuffInfo() const { return {}; }
    virtual std::string GetPlayerTimeLimitBuffInfo() const { return {}; }
    virtual void OnUpdateSkillLevel(int) {}
};

// The hook a player makes at its set-up.
class PlayerDebugFunctionNull final : public IPlayerDebugable {};
