#pragma once
// The crystal turret item's process: its tuning record, the pools and sounds it reserves, its line
// of the item-skill table; it lends one turret, sets it up with the cast and ends.
#include <array>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessBase.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class PlayerTapItemProcessCrystalTurret final : public ItemSkillProcessBase {
  public:
    using Reader = ItemSkillProcessTable::Reader;

    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        TurretSpawnOffset = 0,
        ShotOffset = 1,
        AttackRange = 2,
    };
    enum class SubEffectIndex : int {
        Bullet = 0,
    };
    static constexpr ItemSkillProcessTable::VersatilePosition kVersatile[] = {
        {0, "TurretSpawnOffset", Reader::Rate},
        {1, "ShotOffset", Reader::Rate},
        {2, "AttackRange", Reader::Rate},
    };

    struct ExtraParam {
        float TurretSpawnOffset = 0.0f;
        float ShotOffset = 0.0f;
        float AttackRange = 0.0f;
    };

    static constexpr std::array<LoadingTarget::SoundKind, 0> RESERVED_SE{};
    static constexpr LoadingTarget::Pair RESERVED_ATTACK[] = {
        {IngameManagerDefs::LoadedObjects::TapItemCrystalTurret, 5},
        {IngameManagerDefs::LoadedObjects::TapItemCrystalTurretBullet, 5},
        {IngameManagerDefs::LoadedObjects::TapItemCrystalTurretDestroy, 5}};

    // The record of the row's versatile parameters; a position missing or not an integer reads 0.
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static ItemSkillProcessTable::Entry TableEntry();

    void Setup(Player& player, Skill::Kind kind, OwnerType ownerType, engine::Vector3 position, float angle,
               int startTimeStamp, std::optional<int> optionId) override;

  private:
    ExtraParam extraParam;
};
