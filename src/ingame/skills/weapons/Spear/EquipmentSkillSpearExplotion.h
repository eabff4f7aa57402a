#pragma once
// The flame spear's beam-end explosion (ESESpearExplosion): stands where the process lends it,
// hits with staying hits for LifeTime frames, outlives its owner's death, and gives every enemy it
// damages its LandedDamageRate for when that enemy lands after a blow-up.
#include "engine/task/CompletionSource.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"

class EquipmentSkillSpearExplotion final : public AttackSkillCommonBase {
  public:
    enum class VersatileIndex : int { LandedDamageRate = 0 };
    struct ExtraParam {
        float LandedDamageRate = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle);
    void Reset() override;

    engine::Task<void> WaitForDisappearedTask(engine::CancellationToken cancel) const {
        return waitForDisappearedTaskSource.GetTask(std::move(cancel));
    }

  private:
    engine::CompletionSource<> waitForDisappearedTaskSource;
};
