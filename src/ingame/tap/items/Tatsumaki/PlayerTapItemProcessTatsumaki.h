#pragma once
// The tornado item's process: its tuning record (BlowUpStartTime in frames (versatile seconds x 60)),
// the pools and sounds it reserves, its line of the item-skill table; it lends one tornado, sets it
// up with the cast and the tornado id (the option id, 0 when none) and ends.
#include <array>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessBase.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class PlayerTapItemProcessTatsumaki final : public ItemSkillProcessBase {
  public:
    using Reader = ItemSkillProcessTable::Reader;

    // Positions in the effect row's versatile parameters.
    enum class VersatileIndex : int {
        StartOffset = 0,
        InhaleRadius = 1,
        ZakoEnemyInhaleLimitCount = 2,
        ZakoInhalePower = 3,
        EliteZakoInhalePower = 4,
        MiddleBossInhalePower = 5,
        BlowUpStartTime = 6,
    };
    enum class SubEffectIndex : int {
        NormalRepeatDamage = 0,
        NormalLandedDamage = 1,
        FireTornado = 2,
        FireRepeatDamage = 3,
        FireLandedDamage = 4,
    };
    static constexpr ItemSkillProcessTable::VersatilePosition kVersatile[] = {
        {0, "StartOffset", Reader::Rate},
        {1, "InhaleRadius", Reader::Rate},
        {2, "ZakoEnemyInhaleLimitCount", Reader::Int},
        {3, "ZakoInhalePower", Reader::Rate},
        {4, "EliteZakoInhalePower", Reader::Rate},
        {5, "MiddleBossInhalePower", Reader::Rate},
        {6, "BlowUpStartTime", Reader::RateFrames},
    };

    struct ExtraParam {
        float StartOffset = 0.0f;
        float InhaleRadius = 0.0f;
        int ZakoEnemyInhaleLimitCount = 0;
        float ZakoInhalePower = 0.0f;
        float EliteZakoInhalePower = 0.0f;
        float MiddleBossInhalePower = 0.0f;
        float BlowUpStartTime = 0.0f;
    };

    static constexpr std::array<LoadingTarget::SoundKind, 0> RESERVED_SE{};
    static constexpr LoadingTarget::Pair RESERVED_ATTACK[] = {
        {IngameManagerDefs::LoadedObjects::TapItemTatsumaki, 5}};

    // The record of the row's versatile parameters; a position missing or not an integer reads 0.
    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    static ItemSkillProcessTable::Entry TableEntry();

    void Setup(Player& player, Skill::Kind kind, OwnerType ownerType, engine::Vector3 position, float angle,
               int startTimeStamp, std::optional<int> optionId) override;

  private:
    ExtraParam extraParam;
};
