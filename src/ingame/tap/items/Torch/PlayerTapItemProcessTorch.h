#pragma once
// The torch item's process class. Partial: its tuning record, the pools and sounds it
// reserves and its line of the item-skill table; the process itself comes with the item.
#include <array>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class PlayerTapItemProcessTorch {
  public:
    using Reader = ItemSkillProcessTable::Reader;

    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        SpawnOffset = 0,
    };
    enum class SubEffectIndex : int {
        TorchFlames = 0,
    };
    static constexpr ItemSkillProcessTable::VersatilePosition kVersatile[] = {
        {0, "SpawnOffset", Reader::Rate},
    };

    struct ExtraParam {
        float SpawnOffset = 0.0f;
    };

    static constexpr LoadingTarget::SoundKind RESERVED_SE[] = {LoadingTarget::SoundKind::TapItem_Torch_Burn};
    static constexpr LoadingTarget::Pair RESERVED_ATTACK[] = {
        {IngameManagerDefs::LoadedObjects::TapItemTorchFlames, 5}};

    // The record of the row's versatile parameters; a position missing or not an integer reads 0.
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static ItemSkillProcessTable::Entry TableEntry();
};
