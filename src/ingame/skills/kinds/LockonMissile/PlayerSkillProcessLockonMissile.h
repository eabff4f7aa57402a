#pragma once
// The lock-on missile's process (LockonMissile, EvolvedLockonMissile). Each volley waits until an
// attack is possible, takes the three sub-effects (marker, missile, explosion) and the versatile
// parameters afresh into a supply of its own, lends one scope (EvolvedLockonMissile: the evolved
// one) and waits until it is gone, then CoolTime. The scope runs the volley with that supply.
#include <memory>

#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "ingame/skills/kinds/LockonMissile/AttackSkillLockonMissile.h"

class PlayerSkillProcessLockonMissile final : public PlayerSkillProcessBase {
  public:
    using ExtraParam = LockonMissileSupply::ExtraParam;
    enum class VersatileIndex : int {
        MaximumLockCount = 0,
        LockonRangeRate = 1,
        LockonStartDelaySecond = 2,
        MultiLockonStartDelaySecond = 3,
        TotalLockOnTime = 4,
        SpreadAngle = 5,
        ShotOffset = 6,
        ShotIntervalSecond = 7,
        AngleOffset = 8,
        InitialSpeed = 9
    };
    enum class SubEffectIndex : int { TargetMarker = 0, LockonMissile = 1, Explosion = 2 };

    static SkillProcessTable::Entry TableEntry();
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // A volley's supply for the owner with the parameters.
    static std::shared_ptr<LockonMissileSupply> CreateSupply(int playerId,
                                                             const Skill::LevelParams& levelParams,
                                                             PlayerSkillProcesser* host);
    // The running volley's scope, or null.
    AttackSkillLockonMissileTargetScope* Scope() const { return scope_.Get(); }

  protected:
    void Start() override;

  private:
    engine::Task<void> AttackMainAsync(engine::CancellationToken cancel);

    engine::ObjectRef<AttackSkillLockonMissileTargetScope> scope_;
};
