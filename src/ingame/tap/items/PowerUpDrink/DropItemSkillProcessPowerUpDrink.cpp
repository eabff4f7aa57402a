#include "ingame/tap/items/PowerUpDrink/DropItemSkillProcessPowerUpDrink.h"

DropItemSkillProcessPowerUpDrink::ExtraParam DropItemSkillProcessPowerUpDrink::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    param.BuffId_OnOverwriteValueNearBaseAp = static_cast<int>(ReadItemVersatile(versatile, kVersatile[0]));
    param.BuffId_OnOverwriteValueNearBaseHp = static_cast<int>(ReadItemVersatile(versatile, kVersatile[1]));
    param.BuffId_OnOverwriteValueFarBaseAp = static_cast<int>(ReadItemVersatile(versatile, kVersatile[2]));
    param.BuffId_OnOverwriteValueFarBaseHp = static_cast<int>(ReadItemVersatile(versatile, kVersatile[3]));
    param.BuffId_OnOwnerOverwriteReduceDirectDamageRateShortage =
        static_cast<int>(ReadItemVersatile(versatile, kVersatile[4]));
    param.BuffId_OnOwnerOverwriteReduceBulletDamageRateShortage =
        static_cast<int>(ReadItemVersatile(versatile, kVersatile[5]));
    param.ThresholdRate_OnOwnerOverwriteReduceDirectDamageRateShortage =
        ReadItemVersatile(versatile, kVersatile[6]);
    param.ThresholdRate_OnOwnerOverwriteReduceBulletDamageRateShortage =
        ReadItemVersatile(versatile, kVersatile[7]);
    return param;
}

ItemSkillProcessTable::Entry DropItemSkillProcessPowerUpDrink::TableEntry() {
    return {"DropItemSkillProcessPowerUpDrink",
            {SkillDefs::Kind::TapItemPowerUpDrink, SkillDefs::Kind::DropItemPowerUpDrink},
            {std::begin(kVersatile), std::end(kVersatile)},
            {},
            RESERVED_SE,
            RESERVED_ATTACK};
}
