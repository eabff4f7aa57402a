#pragma once
// The rock skill's process. Partial: the versatile parameters it hands to every rock; the attack
// loop comes with the skill processes.
#include "masterdata/MasterDataParamReaders.h"
#include "masterdata/definitions/DamageDefs.h"

class PlayerSkillProcessRock {
  public:
    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        AttackRange = 0,
        ScatterRange = 1,
        Until2ndAttackStartDelay = 2,
        SecondAttackDamageRate = 3,
        LandedDamageRate = 4,
        SecondAttackDamageType = 5,
    };
    static constexpr int VersatileCount = 6;

    struct ExtraParam {
        float AttackRange = 0.0f;
        float ScatterRange = 0.0f;
        float Until2ndAttackStartDelayFrame = 0.0f;
        float SecondAttackDamageRate = 0.0f;
        float LandedDamageRate = 0.0f;
        DamageDefs::Enemy SecondAttackDamageType = DamageDefs::Enemy::None;
    };

    // The record of the parameters (rates / 10000, the delay in seconds x 60); a position missing
    // reads 0.
    static ExtraParam CreateExtraParam(const MasterDataParamReaders::ColonParamsParser* versatile);
};
