#pragma once
// The debug hook every enemy holds. The battle hands it each hit's damage and both move-speed
// calculations (it uses the speed the hook returns) and relies on the answers below, which are
// what the hook the enemy makes gives: the speed unchanged, no history, empty texts, nothing done.
// A debug hook overrides only what it changes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "masterdata/definitions/SkillDefs.h"

class IEnemyDebugable {
  public:
    using DamageHistory = std::vector<std::string>;
    using DPSCheckResult = std::map<SkillDefs::Kind, std::uint64_t>;

    virtual ~IEnemyDebugable() = default;

    virtual void AddDamageHistroy(SkillDefs::Kind, int) {}
    virtual void EnableDebugEnemyMoveStop(bool) {}
    virtual float ApplyMoveSpeed(float moveSpeed) { return moveSpeed; }
    virtual void VisibleEnemyCollision(bool) {}
    virtual void ClearDPSCheckResult() {}
    virtual void RegisterDamage(int, SkillDefs::Kind, int) {}
    // None without a history.
    virtual const DamageHistory* GetDebugDamageHistory() const { return nullptr; }
    virtual void ClearDebugDamageHistory() {}
    virtual bool IsVisbileAttackCollision() const { return false; }
    // None without a measurement.
    virtual const DPSCheckResult* GetDPSCheckResult() const { return nullptr; }
    virtual std::string GetHardModeSetting() const { return {}; }
    virtual std::string GetAbnormalConditionInfo() const { return {}; }
};

// The hook an enemy makes at its additional set-up.
class EnemyDebugFunctionNull final : public IEnemyDebugable {};
