#pragma once
// The power-up drink's process (tap item and drop item): its tuning record (the six ids are in-game
// buff kinds, 0 meaning none), its line of the item-skill table. As the component starts it applies
// the drink to its player at once (Apply) and ends:
// - HP: full when the starting HP is within 0.91 of the far HP buff's overwrite, else that buff (a
//   running drink's HP overwrite cleared first);
// - attack: the near attack buff when the base attack is within 0.91 of the far one's overwrite,
//   else the far one;
// - damage reduction: the direct (bullet) shortage buff when 1 - the player's reduction rate is above
//   its threshold.
// A far buff without its overwrite effect set skips that step with one warning naming the row; at
// master load a row naming a buff without its master_in_game_buffs and effect-set rows is refused.
#include <array>
#include <string>

#include "ingame/player/skills/Skill.h"
#include "ingame/tap/framework/ItemSkillProcessBase.h"
#include "ingame/tap/framework/ItemSkillProcessTable.h"

class DropItemSkillProcessPowerUpDrink final : public ItemSkillProcessBase {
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
    static constexpr float NearRate = 0.91f;

    static ItemSkillProcessTable::Entry TableEntry();
    // The refusal of a row naming a buff without its rows; empty when they are there.
    static std::string CheckRow(const SkillManager& skills, const KorvoMasterData::MasterSkillEffect& row);
    // The HP and attack steps for the player (the object form's part of the drink).
    static void ApplyHpAndAttack(Player& player, const ExtraParam& param, int rowId);

    void Setup(Player& player, Skill::Kind kind, OwnerType ownerType, engine::Vector3 position, float angle,
               int startTimeStamp, std::optional<int> optionId) override;
    // The four steps for the process's player.
    void Apply();

  protected:
    void Start() override;

  private:
    ExtraParam extraParam;
};
