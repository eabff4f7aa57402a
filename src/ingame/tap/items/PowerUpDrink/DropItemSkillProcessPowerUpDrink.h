#pragma once
// The power-up drink (tap item and drop item)'s process class. Partial: its tuning record (the six ids are
// in-game buff kinds, 0 meaning none), the pools and sounds it reserves and its line of the item-skill table;
// the process itself comes with the item.
#include <array>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class DropItemSkillProcessPowerUpDrink {
  public:
    using Reader = ItemSkillProcessTable::Reader;

    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        BuffId_OnOverwriteValueNearBaseAp = 0,
        BuffId_OnOverwriteValueNearBaseHp = 1,
        BuffId_OnOverwriteValueFarBaseAp = 2,
        BuffId_OnOverwriteValueFarBaseHp = 3,
        BuffId_OnOwnerOverwriteReduceDirectDamageRateShortage = 4,
        BuffId_OnOwnerOverwriteReduceBulletDamageRateShortage = 5,
        ThresholdValue_OnOwnerOverwriteReduceDirectDamageRateShortage = 6,
        ThresholdValue_OnOwnerOverwriteReduceBulletDamageRateShortage = 7,
    };
    static constexpr ItemSkillProcessTable::VersatilePosition kVersatile[] = {
        {0, "BuffId_OnOverwriteValueNearBaseAp", Reader::Int},
        {1, "BuffId_OnOverwriteValueNearBaseHp", Reader::Int},
        {2, "BuffId_OnOverwriteValueFarBaseAp", Reader::Int},
        {3, "BuffId_OnOverwriteValueFarBaseHp", Reader::Int},
        {4, "BuffId_OnOwnerOverwriteReduceDirectDamageRateShortage", Reader::Int},
        {5, "BuffId_OnOwnerOverwriteReduceBulletDamageRateShortage", Reader::Int},
        {6, "ThresholdValue_OnOwnerOverwriteReduceDirectDamageRateShortage", Reader::Rate},
        {7, "ThresholdValue_OnOwnerOverwriteReduceBulletDamageRateShortage", Reader::Rate},
    };

    struct ExtraParam {
        int BuffId_OnOverwriteValueNearBaseAp = 0;
        int BuffId_OnOverwriteValueNearBaseHp = 0;
        int BuffId_OnOverwriteValueFarBaseAp = 0;
        int BuffId_OnOverwriteValueFarBaseHp = 0;
        int BuffId_OnOwnerOverwriteReduceDirectDamageRateShortage = 0;
        int BuffId_OnOwnerOverwriteReduceBulletDamageRateShortage = 0;
        float ThresholdRate_OnOwnerOverwriteReduceDirectDamageRateShortage = 0.0f;
        float ThresholdRate_OnOwnerOverwriteReduceBulletDamageRateShortage = 0.0f;
    };

    static constexpr std::array<LoadingTarget::SoundKind, 0> RESERVED_SE{};
    static constexpr std::array<LoadingTarget::Pair, 0> RESERVED_ATTACK{};

    // The record of the row's versatile parameters; a position missing or not an integer reads 0.
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static ItemSkillProcessTable::Entry TableEntry();
};
