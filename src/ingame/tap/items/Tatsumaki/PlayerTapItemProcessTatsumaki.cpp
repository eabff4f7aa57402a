#include "ingame/tap/items/Tatsumaki/PlayerTapItemProcessTatsumaki.h"

PlayerTapItemProcessTatsumaki::ExtraParam PlayerTapItemProcessTatsumaki::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    param.StartOffset = ReadItemVersatile(versatile, kVersatile[0]);
    param.InhaleRadius = ReadItemVersatile(versatile, kVersatile[1]);
    param.ZakoEnemyInhaleLimitCount = static_cast<int>(ReadItemVersatile(versatile, kVersatile[2]));
    param.ZakoInhalePower = ReadItemVersatile(versatile, kVersatile[3]);
    param.EliteZakoInhalePower = ReadItemVersatile(versatile, kVersatile[4]);
    param.MiddleBossInhalePower = ReadItemVersatile(versatile, kVersatile[5]);
    param.BlowUpStartTime = ReadItemVersatile(versatile, kVersatile[6]);
    return param;
}

ItemSkillProcessTable::Entry PlayerTapItemProcessTatsumaki::TableEntry() {
    return {
        "PlayerTapItemProcessTatsumaki",
        {SkillDefs::Kind::TapItemTatsumaki},
        {std::begin(kVersatile), std::end(kVersatile)},
        {"NormalRepeatDamage", "NormalLandedDamage", "FireTornado", "FireRepeatDamage", "FireLandedDamage"},
        RESERVED_SE,
        RESERVED_ATTACK};
}
