#include "ingame/skills/kinds/Rock/PlayerSkillProcessRock.h"

#include "masterdata/MasterDataParamReaders.h"

PlayerSkillProcessRock::ExtraParam PlayerSkillProcessRock::CreateExtraParam(
    const MasterDataParamReaders::ColonParamsParser* versatile) {
    ExtraParam param;
    if (!versatile) return param;
    const auto rate = [versatile](VersatileIndex index) {
        const int i = static_cast<int>(index);
        return versatile->CanUseIndex(i) ? versatile->GetFloatRate(i) : 0.0f;
    };
    param.AttackRange = rate(VersatileIndex::AttackRange);
    param.ScatterRange = rate(VersatileIndex::ScatterRange);
    param.Until2ndAttackStartDelayFrame = rate(VersatileIndex::Until2ndAttackStartDelay) * 60.0f;
    param.SecondAttackDamageRate = rate(VersatileIndex::SecondAttackDamageRate);
    param.LandedDamageRate = rate(VersatileIndex::LandedDamageRate);
    const int type = static_cast<int>(VersatileIndex::SecondAttackDamageType);
    param.SecondAttackDamageType = versatile->CanUseIndex(type)
                                       ? static_cast<DamageDefs::Enemy>(versatile->GetInt(type))
                                       : DamageDefs::Enemy::None;
    return param;
}
