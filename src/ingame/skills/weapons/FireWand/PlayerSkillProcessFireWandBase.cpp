#include "ingame/skills/weapons/FireWand/PlayerSkillProcessFireWandBase.h"

#include "ingame/skills/framework/AttackSkillCommonStational.h"

PlayerSkillProcessFireWandBase::ExtraParam PlayerSkillProcessFireWandBase::CreateExtraParam(
    const MasterDataParamReaders::ColonParamsParser* versatile) {
    ExtraParam param;
    if (!versatile) return param;
    const auto rate = [versatile](VersatileIndex index) {
        const int i = static_cast<int>(index);
        return versatile->CanUseIndex(i) ? versatile->GetFloatRate(i) : 0.0f;
    };
    param.ShotSpawnerFrontDistance = rate(VersatileIndex::ShotSpawnerFrontDistance);
    param.RotationDegreePerFrame = rate(VersatileIndex::RotationDegreePerFrame);
    return param;
}

const Skill::LevelParams* PlayerSkillProcessFireWandBase::SubEffect(const Skill::LevelParams& params,
                                                                    int index) {
    if (!params.CanUseSubEffectIndex(index)) return nullptr;
    return &(*params.SubEffectParams())[static_cast<std::size_t>(index)];
}

void PlayerSkillProcessFireWandBase::SetupExplosion(AttackSkillCommonStational& explosion, int playerId,
                                                    const Skill::LevelParams& explosionParams,
                                                    float playerAttackPower, float playerShieldDamageRate) {
    explosion.Setup(playerId, &explosionParams, playerAttackPower, playerShieldDamageRate, 0.0f, false, true,
                    false, true, nullptr, nullptr, false);
}
