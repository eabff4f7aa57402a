#pragma once
// The crystal turret item's process class. Partial: its tuning record, the pools and sounds it
// reserves and its line of the item-skill table; the process itself comes with the item.
#include <array>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class PlayerTapItemProcessCrystalTurret {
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
};
