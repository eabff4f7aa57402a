#include "ingame/tap/items/Torch/PlayerTapItemProcessTorch.h"

PlayerTapItemProcessTorch::ExtraParam PlayerTapItemProcessTorch::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    param.SpawnOffset = ReadItemVersatile(versatile, kVersatile[0]);
    return param;
}

ItemSkillProcessTable::Entry PlayerTapItemProcessTorch::TableEntry() {
    return {"PlayerTapItemProcessTorch",
            {SkillDefs::Kind::TapItemTorch},
            {std::begin(kVersatile), std::end(kVersatile)},
            {"TorchFlames"},
            RESERVED_SE,
            RESERVED_ATTACK};
}
