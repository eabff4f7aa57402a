#include "ingame/tap/items/Bomb/PlayerTapItemProcessBomb.h"

PlayerTapItemProcessBomb::ExtraParam PlayerTapItemProcessBomb::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    param.SpawnOffset = ReadItemVersatile(versatile, kVersatile[0]);
    param.ExplosionStartDelaySec = ReadItemVersatile(versatile, kVersatile[1]);
    param.BlinkStartDelaySec = ReadItemVersatile(versatile, kVersatile[2]);
    return param;
}

ItemSkillProcessTable::Entry PlayerTapItemProcessBomb::TableEntry() {
    return {"PlayerTapItemProcessBomb",
            {SkillDefs::Kind::TapItemBomb},
            {std::begin(kVersatile), std::end(kVersatile)},
            {"Explosion"},
            RESERVED_SE,
            RESERVED_ATTACK};
}
