#pragma once
// The bomb item's process: its tuning record (the delays in seconds), the pools and sounds it reserves,
// its line of the item-skill table; it lends one bomb, sets it up with the cast and ends.
#include <array>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessBase.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class PlayerTapItemProcessBomb final : public ItemSkillProcessBase {
  public:
    using Reader = ItemSkillProcessTable::Reader;

    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        SpawnOffset = 0,
        ExplosionStartDelay = 1,
        BlinkStartDelay = 2,
    };
    enum class SubEffectIndex : int {
        Explosion = 0,
    };
    static constexpr ItemSkillProcessTable::VersatilePosition kVersatile[] = {
        {0, "SpawnOffset", Reader::Rate},
        {1, "ExplosionStartDelay", Reader::Rate},
        {2, "BlinkStartDelay", Reader::Rate},
    };

    struct ExtraParam {
        float SpawnOffset = 0.0f;
        float ExplosionStartDelaySec = 0.0f;
        float BlinkStartDelaySec = 0.0f;
    };

    static constexpr std::array<LoadingTarget::SoundKind, 0> RESERVED_SE{};
    static constexpr LoadingTarget::Pair RESERVED_ATTACK[] = {
        {IngameManagerDefs::LoadedObjects::TapItemBomb, 5},
        {IngameManagerDefs::LoadedObjects::TapItemBombExplosion, 5}};

    // The record of the row's versatile parameters; a position missing or not an integer reads 0.
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static ItemSkillProcessTable::Entry TableEntry();

    void Setup(Player& player, Skill::Kind kind, OwnerType ownerType, engine::Vector3 position, float angle,
               int startTimeStamp, std::optional<int> optionId) override;

  private:
    ExtraParam extraParam;
};
