#include "ingame/tap/items/CrystalTurret/PlayerTapItemProcessCrystalTurret.h"

PlayerTapItemProcessCrystalTurret::ExtraParam PlayerTapItemProcessCrystalTurret::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    param.TurretSpawnOffset = ReadItemVersatile(versatile, kVersatile[0]);
    param.ShotOffset = ReadItemVersatile(versatile, kVersatile[1]);
    param.AttackRange = ReadItemVersatile(versatile, kVersatile[2]);
    return param;
}

ItemSkillProcessTable::Entry PlayerTapItemProcessCrystalTurret::TableEntry() {
    return {"PlayerTapItemProcessCrystalTurret",
            {SkillDefs::Kind::TapItemCrystalTurret},
            {std::begin(kVersatile), std::end(kVersatile)},
            {"Bullet"},
            RESERVED_SE,
            RESERVED_ATTACK};
}
