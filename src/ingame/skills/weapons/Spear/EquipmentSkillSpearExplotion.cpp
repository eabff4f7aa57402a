/*
 * Fills the explosion's attack settings from its level row and turns the disappearance callback
 * into a task that can be awaited. Setup and Reset each install a fresh completion source, so an
 * object used again does not start out with the completion of its previous run.
 */
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearExplotion.h"

EquipmentSkillSpearExplotion::ExtraParam EquipmentSkillSpearExplotion::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    const auto* versatile = levelParams.VersatileParams();
    const int index = static_cast<int>(VersatileIndex::LandedDamageRate);
    // A row without versatile parameters keeps the default rate of 0.
    if (versatile) param.LandedDamageRate = versatile->RateOrZero(index);
    return param;
}

void EquipmentSkillSpearExplotion::Setup(int playerId, const ::Skill::LevelParams* param,
                                         float playerAttackPower, float playerShieldDamageRate, float angle) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, false,
                                 true, false, true, nullptr, nullptr, false);
    const ExtraParam extra = CreateExtraParam(*param);
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    ActivateLandedDamage(extra.LandedDamageRate);
    // The lambda captures nothing and works on the object it is handed, so the cast holds as long
    // as it is set on this class only.
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<EquipmentSkillSpearExplotion&>(self).waitForDisappearedTaskSource.TrySetResult();
    };
}

void EquipmentSkillSpearExplotion::Reset() {
    AttackSkillCommonBase::Reset();
    waitForDisappearedTaskSource = engine::CompletionSource<>();
}
