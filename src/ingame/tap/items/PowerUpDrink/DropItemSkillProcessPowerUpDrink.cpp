/*
 * Applies the power-up drink in one go: the process changes the player, asks to be destroyed, and
 * leaves the lasting effects to in-game buffs. Setup stores the row's buff ids and thresholds, and
 * Start runs Apply. Apply first settles HP and attack, using the far buffs' overwrite values as
 * the yardstick for how strong the player already is, and then adds damage-reduction buffs by
 * threshold. CheckRow is the table's test of the buff ids in a row.
 */
#include "ingame/tap/items/PowerUpDrink/DropItemSkillProcessPowerUpDrink.h"

#include <optional>

#include "core/errors/StandardErrors.h"
#include "engine/log/Debug.h"
#include "engine/templates/ComponentRegistry.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/skills/framework/AttackSkillComponentFields.h"
#include "ingame/tap/framework/ItemObjectEntries.h"
#include "ingame/tap/items/PowerUpDrink/TapItemPowerUpDrink.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using DrinkBuff = InGameBuffDefs::Kind;
using Detail = InGameBuffEffectDetailDefs::Kind;
using Loaded = IngameManagerDefs::LoadedObjects;

constexpr const char* kDrinkTag = "[PowerUpDrink] ";

// The effect_value of the buff's first effect set of that detail kind; none without one.
std::optional<float> OverwriteValue(int buffId, Detail detail) {
    const MasterDataManager* master = MasterDataManager::Instance();
    // Id 0 stands for no buff, which is also what a missing position gives, so it is answered
    // without a lookup.
    if (!master || buffId == 0) return std::nullopt;
    for (const KorvoMasterData::MasterInGameBuffEffectSet* set :
         master->GetMasterInGameBuffEffectSetsByBuffId(static_cast<DrinkBuff>(buffId)))
        if (set->InGameBuffDetailKind() == detail) return static_cast<float>(set->effect_value);
    return std::nullopt;
}

void WarnSkipped(int rowId, const char* step, int buffId) {
    engine::Debug::LogWarning(std::string(kDrinkTag) + "master_skill_effects row " + std::to_string(rowId) +
                              ": buff " + std::to_string(buffId) + " has no " + step +
                              " overwrite effect set (step skipped)");
}

void Buff(Player& player, int buffId) {
    player.UpdateInGameBuff(&player, static_cast<DrinkBuff>(buffId), false);
}

}  // namespace

DropItemSkillProcessPowerUpDrink::ExtraParam DropItemSkillProcessPowerUpDrink::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    const MasterDataParamReaders::ColonParamsParser* versatile = levelParams.VersatileParams();
    ExtraParam param;
    // Positions 0 to 5 are buff ids and become integers; 6 and 7 stay fractional thresholds.
    // CheckRow relies on the ids filling exactly the first six positions.
    param.BuffId_OnOverwriteValueNearBaseAp = static_cast<int>(ReadItemVersatile(versatile, kVersatile[0]));
    param.BuffId_OnOverwriteValueNearBaseHp = static_cast<int>(ReadItemVersatile(versatile, kVersatile[1]));
    param.BuffId_OnOverwriteValueFarBaseAp = static_cast<int>(ReadItemVersatile(versatile, kVersatile[2]));
    param.BuffId_OnOverwriteValueFarBaseHp = static_cast<int>(ReadItemVersatile(versatile, kVersatile[3]));
    param.BuffId_OnOwnerOverwriteReduceDirectDamageRateShortage =
        static_cast<int>(ReadItemVersatile(versatile, kVersatile[4]));
    param.BuffId_OnOwnerOverwriteReduceBulletDamageRateShortage =
        static_cast<int>(ReadItemVersatile(versatile, kVersatile[5]));
    param.ThresholdRate_OnOwnerOverwriteReduceDirectDamageRateShortage =
        ReadItemVersatile(versatile, kVersatile[6]);
    param.ThresholdRate_OnOwnerOverwriteReduceBulletDamageRateShortage =
        ReadItemVersatile(versatile, kVersatile[7]);
    return param;
}

// Two skill kinds share this process, so a change here affects the tap item and the drop item
// alike.
ItemSkillProcessTable::Entry DropItemSkillProcessPowerUpDrink::TableEntry() {
    return {"DropItemSkillProcessPowerUpDrink",
            {SkillDefs::Kind::TapItemPowerUpDrink, SkillDefs::Kind::DropItemPowerUpDrink},
            {std::begin(kVersatile), std::end(kVersatile)},
            {},
            RESERVED_SE,
            RESERVED_ATTACK,
            &ItemSkillProcessTable::New<DropItemSkillProcessPowerUpDrink>,
            {ItemObjectEntries::ItemObject<TapItemPowerUpDrink>(
                "TapItemPowerUpDrink", Loaded::TapItemPowerUpDrink, SkillDefs::Kind::TapItemPowerUpDrink,
                [](engine::ComponentRegistry& registry) {
                    registry.Register<TapItemPowerUpDrink>("TapItemPowerUpDrink",
                                                           AttackSkillObjectFields<TapItemPowerUpDrink>());
                },
                {})},
            &CheckRow};
}

// Returns an empty string for a good row, otherwise a message about the first bad position; later
// ones are not examined. A nonzero buff id needs both its own row and at least one effect set.
std::string DropItemSkillProcessPowerUpDrink::CheckRow(const SkillManager& skills,
                                                       const KorvoMasterData::MasterSkillEffect& row) {
    const auto& parser = row.VersatileParams();
    for (int index = 0; index < 6; ++index) {
        const int buffId = parser ? parser->IntOrZero(index) : 0;
        if (buffId == 0) continue;
        const std::string where = "master_skill_effects row " + std::to_string(row.id) +
                                  " (DropItemSkillProcessPowerUpDrink): versatile position " +
                                  std::to_string(index) + " " + std::string(kVersatile[index].name) +
                                  " names in-game buff " + std::to_string(buffId);
        try {
            skills.GetInGameBuff(static_cast<DrinkBuff>(buffId));
        } catch (const KeyNotFoundException&) {
            return where + " without a master_in_game_buffs row";
        }
        try {
            // An empty list and a missing key count the same: both fall through to the message
            // below.
            if (!skills.GetInGameBuffEffectList(buffId).empty()) continue;
        } catch (const KeyNotFoundException&) {
        }
        return where + " without master_in_game_buff_effect_sets rows";
    }
    return {};
}

void DropItemSkillProcessPowerUpDrink::Setup(Player& player, Skill::Kind kind, OwnerType owner,
                                             engine::Vector3 position, float angle, int timeStamp,
                                             std::optional<int> option) {
    ItemSkillProcessBase::Setup(player, kind, owner, position, angle, timeStamp, option);
    if (levelParams) extraParam = CreateExtraParam(*levelParams);
}

void DropItemSkillProcessPowerUpDrink::Start() {
    ItemSkillProcessBase::Start();
    // The work is finished within this call, so the process can ask for its own end straight
    // after.
    Apply();
    RequestDestroy();
}

void DropItemSkillProcessPowerUpDrink::ApplyHpAndAttack(Player& player, const ExtraParam& param, int rowId) {
    const int farHp = param.BuffId_OnOverwriteValueFarBaseHp;
    // The value must be above zero because the next test divides by it. A missing or bad one skips
    // the HP step with a warning, and the attack step still runs.
    if (const std::optional<float> hp = OverwriteValue(farHp, Detail::OverwriteHP); !hp || *hp <= 0.0f) {
        WarnSkipped(rowId, "HP", farHp);
    } else if (static_cast<float>(player.StartingHp) / *hp >= NearRate) {
        // The starting HP is near the overwrite value or above it, so HP is set at rate 1.0 and no
        // buff is added. A StartingHp of 900 against 1000 gives 0.9, which comes here if NearRate
        // is lower than that.
        player.SetHpWithRate(1.0f);
    } else {
        if (InGameBuffProcesser* buffs = player.GetInGameBuffProcesser()) {
            const auto& state = buffs->GetCalcParams();
            // A player still under a drink's HP overwrite has that effect cleared first, and the
            // buff is then put on anew. The detail argument limits the clearing to the HP
            // overwrite.
            if (state.IsBuffedByPowerUpDrink() && state.IsOverwritedHP())
                buffs->ClearInGameBuff(static_cast<DrinkBuff>(farHp), Detail::OverwriteHP);
        }
        Buff(player, farHp);
    }
    const int farAp = param.BuffId_OnOverwriteValueFarBaseAp;
    const std::optional<float> ap = OverwriteValue(farAp, Detail::OverwriteAttackPower);
    // The return leaves this method alone; Apply still goes on to the damage-reduction buffs.
    if (!ap || *ap <= 0.0f) {
        WarnSkipped(rowId, "attack", farAp);
        return;
    }
    // Unlike HP, both outcomes add a buff, and the far buff's value is the yardstick for both. A
    // base attack of 50 against 100 gives 0.5, and the near buff is chosen once that ratio reaches
    // NearRate.
    Buff(player,
         player.GetBaseAttackPower() / *ap >= NearRate ? param.BuffId_OnOverwriteValueNearBaseAp : farAp);
}

void DropItemSkillProcessPowerUpDrink::Apply() {
    Player* player = MyPlayer();
    if (!player || !levelParams) return;
    ApplyHpAndAttack(*player, extraParam, levelParams->Master().id);
    const PlayerBuffParams* rates = player->GetBuffParams();
    if (!rates) return;
    // The direct and bullet tests are independent, so neither, one or both buffs may be added. The
    // comparison is strict: a rate of 0.25 makes the right side 0.75, so a threshold of 0.5 adds
    // the buff and one of 0.75 does not.
    if (extraParam.ThresholdRate_OnOwnerOverwriteReduceDirectDamageRateShortage <
        1.0f - rates->CalculatedReduceDirectDamageRate())
        Buff(*player, extraParam.BuffId_OnOwnerOverwriteReduceDirectDamageRateShortage);
    if (extraParam.ThresholdRate_OnOwnerOverwriteReduceBulletDamageRateShortage <
        1.0f - rates->CalculatedReduceBulletDamageRate())
        Buff(*player, extraParam.BuffId_OnOwnerOverwriteReduceBulletDamageRateShortage);
}
