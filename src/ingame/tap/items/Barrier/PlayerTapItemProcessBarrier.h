#pragma once
// The barrier item's process: its tuning record (Mass is the integer entry as a float), the pools and
// sounds it reserves, its line of the item-skill table; it lends one barrier, sets it up with the cast
// and ends.
#include <array>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessBase.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class PlayerTapItemProcessBarrier final : public ItemSkillProcessBase {
  public:
    using Reader = ItemSkillProcessTable::Reader;

    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        DurabilityMaxValue = 0,
        YelowConditionRate = 1,
        RedConditionRate = 2,
        Mass = 3,
    };
    static constexpr ItemSkillProcessTable::VersatilePosition kVersatile[] = {
        {0, "DurabilityMaxValue", Reader::Int},
        {1, "YelowConditionRate", Reader::Rate},
        {2, "RedConditionRate", Reader::Rate},
        {3, "Mass", Reader::Int},
    };

    struct ExtraParam {
        int DurabilityMaxValue = 0;
        float YelowConditionRate = 0.0f;
        float RedConditionRate = 0.0f;
        float Mass = 0.0f;
    };

    static constexpr std::array<LoadingTarget::SoundKind, 0> RESERVED_SE{};
    static constexpr LoadingTarget::Pair RESERVED_ATTACK[] = {
        {IngameManagerDefs::LoadedObjects::TapItemBarrier, 5}};

    // The record of the row's versatile parameters; a position missing or not an integer reads 0.
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static ItemSkillProcessTable::Entry TableEntry();

    void Setup(Player& player, Skill::Kind kind, OwnerType ownerType, engine::Vector3 position, float angle,
               int startTimeStamp, std::optional<int> optionId) override;

  private:
    ExtraParam extraParam;
};
