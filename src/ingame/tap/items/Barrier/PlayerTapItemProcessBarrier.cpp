#include "ingame/tap/items/Barrier/PlayerTapItemProcessBarrier.h"

PlayerTapItemProcessBarrier::ExtraParam PlayerTapItemProcessBarrier::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    param.DurabilityMaxValue = static_cast<int>(ReadItemVersatile(versatile, kVersatile[0]));
    param.YelowConditionRate = ReadItemVersatile(versatile, kVersatile[1]);
    param.RedConditionRate = ReadItemVersatile(versatile, kVersatile[2]);
    param.Mass = ReadItemVersatile(versatile, kVersatile[3]);
    return param;
}

ItemSkillProcessTable::Entry PlayerTapItemProcessBarrier::TableEntry() {
    return {"PlayerTapItemProcessBarrier",
            {SkillDefs::Kind::TapItemBarrier},
            {std::begin(kVersatile), std::end(kVersatile)},
            {},
            RESERVED_SE,
            RESERVED_ATTACK};
}
