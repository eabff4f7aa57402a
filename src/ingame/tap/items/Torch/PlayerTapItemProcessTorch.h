#pragma once
// The torch item's process: it has no item object of its own. The set-up finds the spot SpawnOffset
// ahead of the cast (the wall-aware placement, half the row's scale as radius); when the component
// starts it lends the flames there and sets them up from sub-effect 0 (a row without it lends
// none), plays the burn and ends. It ignores the owner type and the time stamp: a replayed torch burns its
// full time from the record's arrival.
#include <array>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessBase.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class TapItemTorchFlames;

class PlayerTapItemProcessTorch final : public ItemSkillProcessBase {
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

    void Setup(Player& player, Skill::Kind kind, OwnerType ownerType, engine::Vector3 position, float angle,
               int startTimeStamp, std::optional<int> optionId) override;
    // The flames lent by the start (null before it, when the row has no flames or the pool lent none).
    TapItemTorchFlames* GenerateTorchFlame();

  protected:
    void Start() override;
};
