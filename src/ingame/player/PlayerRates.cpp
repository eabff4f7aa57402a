// The player's rates: attack power and the factors its support skills, out-game, party and
// in-game buffs put on the skills; its experience, kills, skill roulettes and burst gauge.
#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Random.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/debug/IPlayerDebugable.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/SkillTables.h"

using Kind = SkillDefs::Kind;
using InGameParams = InGameBuffProcesser::CalculatedInGameBuffPrams;

namespace {

// The function-local static lives until the program ends, so a reference to it stays valid after
// the call. It is shared by every player without buffs and must stay const.
const PlayerBuffParams& NoBuffs() {
    static const PlayerBuffParams none;
    return none;
}

const InGameParams& NoInGameBuffs() {
    static const InGameParams none;
    return none;
}

// A player without buffParams reads as one with default-constructed values, which spares the rate
// formulas below a null check.
const PlayerBuffParams& BuffsOf(const Player& player) {
    return player.buffParams ? *player.buffParams : NoBuffs();
}

const InGameParams& InGameOf(const Player& player) {
    return player.inGameBuffProcesser ? player.inGameBuffProcesser->GetCalcParams() : NoInGameBuffs();
}

// The support skill's rate at the owned level; `notOwned` when the player does not own it.
float OwnedSupportRate(const Player& player, Kind kind, float notOwned, float defaultValue = 1.0f) {
    const int level = player.GetSkillLevel(kind);
    const SkillManager* skills = SkillManager::Instance();
    // notOwned also covers a missing SkillManager. defaultValue is different: it only goes into
    // the lookup of a skill that is owned.
    if (level < 1 || !skills) return notOwned;
    return skills->GetSupportSkillEffectRate(kind, level, defaultValue);
}

// A row without a skill master counts as neither main nor sub, so the repeat-time and range
// support skills leave it at 1.
bool IsMainOrSubSkill(const KorvoMasterData::MasterSkillEffect& master) {
    return master.SkillMaster() && master.SkillMaster()->IsMainOrSub();
}

}  // namespace

// --- Attack power and rates.

int Player::GetSkillLevel(Kind kind) const {
    if (!playerSkills) return 0;
    // A kind owned in neither list is at level 0, also one the master data has no row for.
    if (!playerSkills->GetAttackSkills().ContainsKey(kind) &&
        !playerSkills->GetSupportSkills().ContainsKey(kind))
        return 0;
    return playerSkills->GetSkillLevel(kind);
}

int Player::CurrentEquipmentSkillKind() const {
    return playerSkills ? static_cast<int>(playerSkills->GetCurrentEquipmentSkill()) : 0;
}

// Pairs each attack skill's kind with its level, in the order OrderedAttackSkillKinds gives. The
// list is empty while the player has no skills object.
std::vector<std::pair<int, int>> Player::GetAttackSkills() const {
    std::vector<std::pair<int, int>> skills;
    if (!playerSkills) return skills;
    for (const Kind kind : playerSkills->OrderedAttackSkillKinds())
        skills.emplace_back(static_cast<int>(kind), playerSkills->GetAttackSkillLevel(kind));
    return skills;
}

// The first source that applies wins: the debug override, then the in-game overwrite, then the
// player's own value. An overwrite replaces the base value instead of scaling it.
float Player::GetBaseAttackPower() const {
    if (playerDebugable_->IsEnableBaseAttackPowerOverride())
        return playerDebugable_->GetBaseAttackPowerOverride();
    const InGameParams& inGame = InGameOf(*this);
    if (inGame.IsOverwritedAttackPower()) return static_cast<float>(inGame.OverwriteAttackPower);
    return baseAttackPower;
}

float Player::CalcSkillAttackRate() const {
    const PlayerManager* manager = PlayerManager::Instance();
    const float party =
        manager ? manager->PartyBuffParams().GetEffectRate(PlayerPartyBuffParams::EffectKind::AttackUp)
                : 0.0f;
    // Bonuses add up and do not multiply. Support and in-game rates hold a 1 of their own, which
    // is taken off first, while the buff and party figures are plain increments. Support 1.2,
    // in-game 1.1, buffs 0.1 and party 0.05 give 1 + 0.2 + 0.1 + 0.1 + 0.05 = 1.45.
    return 1.0f + (OwnedSupportRate(*this, Kind::SupportSkillAttackPowerUp, 1.0f) - 1.0f) +
           (InGameOf(*this).AttackPowerUpRate - 1.0f) + BuffsOf(*this).CalculatedAttackPowerUpRate() + party;
}

float Player::CalcTapSkillAttackRate() const {
    float rate = BuffsOf(*this).CalculatedTapSkillDamageUpRate();
    const int level = GetSkillLevel(Kind::SupportSkillTapSkillPowerUp);
    const SkillManager* skills = SkillManager::Instance();
    if (level >= 1 && skills)
        if (const auto params = skills->GetSkillLevelParams(this, Kind::SupportSkillTapSkillPowerUp, level))
            rate += params->EffectiveRate() - 1.0f;
    return rate;
}

float Player::CalcTapSkillHealRate() const {
    return BuffsOf(*this).CalculatedTapSkillDamageUpRate();
}

// Returns the stored rates without calculating them, so a changed buff shows here only once those
// fields have been set again. Other effect kinds stay unscaled at 1.
float Player::GetTapSkillEffectRate(SkillDefs::EffectKind effectKind) const {
    switch (effectKind) {
        case SkillDefs::EffectKind::Heal:
            return CalculatedTapSkillHealRate;
        case SkillDefs::EffectKind::Attack:
            return CalculatedTapSkillDamageRate;
        default:
            return 1.0f;
    }
}

void Player::CalcShieldDamageRate() {
    CalculatedShieldDamageRateForTapItem = BuffsOf(*this).CalculatedShieldDamageRate();
    CalculatedShieldDamageRateForAttackSkill =
        CalculatedShieldDamageRateForTapItem +
        (OwnedSupportRate(*this, Kind::SupportSkillShieldDamageUp, 1.0f) - 1.0f);
}

float Player::CalcSkillCoolTimeRate() const {
    // The three reductions multiply, so each one shortens what the others leave. A buff reduction
    // of 0.2, a support rate of 0.9 and an in-game rate of 0.5 give 0.8 * 0.9 * 0.5 = 0.36.
    return (1.0f - BuffsOf(*this).CalculatedSkillCDTimeDownRate()) *
           OwnedSupportRate(*this, Kind::SupportSkillCoolTimeIncrease, 1.0f) * InGameOf(*this).ReduceCTRate;
}

float Player::CalcSkillRegenerateRate() const {
    // Both fallbacks are 0 here, not 1: regeneration exists only through the support skill, and a
    // healing buff alone must not start it.
    return OwnedSupportRate(*this, Kind::SupportSkillRegenerate, 0.0f, 0.0f) *
           BuffsOf(*this).CalculatedAllHealEffectRate();
}

float Player::CalcSkillMaxHPRate() const {
    // Support and in-game rates multiply here, unlike in the attack rate: 1.2 and 1.5 give 1.8.
    return OwnedSupportRate(*this, Kind::SupportSkillMaxHPUp, 1.0f) * InGameOf(*this).HpUpRate;
}

float Player::CalcSkillRepeatTimeRate(const KorvoMasterData::MasterSkillEffect& row) const {
    return IsMainOrSubSkill(row) ? OwnedSupportRate(*this, Kind::SupportSkillRepeatTimeIncrease, 1.0f) : 1.0f;
}

// The range support skill reaches main and sub skills only, while the row's own scale and the
// buffs apply on top for each row. Support 1.2, row scale 1.5 and an equipment factor of 1.1 give
// 1.98.
float Player::CalcSkillScaleRate(const KorvoMasterData::MasterSkillEffect& row) const {
    const float support =
        IsMainOrSubSkill(row) ? OwnedSupportRate(*this, Kind::SupportSkillAttackRangeUp, 1.0f) : 1.0f;
    return support * BuffedSkillScaleRate(row);
}

float Player::BuffedSkillScaleRate(const KorvoMasterData::MasterSkillEffect& master) const {
    using Category = KorvoMasterData::MasterSkillEffect::SkillCategory;
    // The row's category picks at most one buff factor. A tap skill takes the tap size rate, a
    // normal skill the equipment rate, and other categories keep the bare row scale.
    float rate = master.ScaleRate();
    if (master.Category() == Category::TapSkill) rate *= BuffsOf(*this).CalculatedTapSkillSizeUpRate();
    if (master.Category() == Category::Skill) rate *= EquipmentBuffSkillScaleRate(master.SkillType());
    return rate;
}

float Player::EquipmentBuffSkillScaleRate(SkillDefs::Type skillType) const {
    // Skills that are not equipment skills get the neutral factor 1, so the caller can multiply
    // without checking the type.
    if (!KorvoMasterData::MasterSkill::IsEquipmentSkill(skillType)) return 1.0f;
    return 1.0f + BuffsOf(*this).CalculatedEquipmentSkillSizeUpRate();
}

float Player::BuffSkillAttackPowerRate(Kind kind, SkillDefs::Type type) const {
    const PlayerBuffParams& buffs = BuffsOf(*this);
    // The general bonus is joined by either the equipment or the sub-skill bonus, never both. The
    // bonus for the single kind is added last if the dictionary has one: 0.1 for all, 0.2 for
    // equipment and 0.05 for the kind give 1.35.
    float rate =
        1.0f + buffs.CalculatedAllSkillDamageUpRate() +
        (KorvoMasterData::MasterSkill::IsEquipmentSkill(type) ? buffs.CalculatedEquipmentSkillDamageUpRate()
                                                              : buffs.CalculatedSubSkillDamageUpRate());
    const auto& byKind = buffs.CalculatedSkillAttackUpRateDictionary();
    if (const auto found = byKind.find(kind); found != byKind.end()) rate += found->second;
    return rate;
}

EnemyObjectDefs::KnockbackType Player::BuffKnockbackType(SkillDefs::Type type,
                                                         EnemyObjectDefs::KnockbackType knockback) const {
    if (!KorvoMasterData::MasterSkill::IsEquipmentSkill(type)) return knockback;
    // The level-up is added to the enum's number, so the order of the enumerators matters. The cap
    // of 3 stops the sum from running past that value: level 2 raised by 2 gives 3, not 4.
    return static_cast<EnemyObjectDefs::KnockbackType>(std::min(
        3, static_cast<int>(knockback) + BuffsOf(*this).CalculatedEquipmentSKillKnockbackLevelUpValue()));
}

float Player::BuffTapItemAttackPowerRate(Kind kind) const {
    const PlayerBuffParams& buffs = BuffsOf(*this);
    // The general bonus and the item's own bonus add up, so 0.2 and 0.3 give 1.5. A kind without a
    // case keeps the general part only.
    float rate = 1.0f + buffs.CalculatedAllTapItemDamageUpRate();
    switch (kind) {
        case Kind::TapItemTatsumaki:
            return rate + buffs.CalculatedTapItemTatsumakiDamageUpRate();
        case Kind::TapItemBomb:
            return rate + buffs.CalculatedTapItemBombDamageUpRate();
        case Kind::TapItemCrystalTurret:
            return rate + buffs.CalculatedTapItemCrystalTurretDamageUpRate();
        case Kind::TapItemTorch:
            return rate + buffs.CalculatedTapItemTorchDamageUpRate();
        default:
            return rate;
    }
}

int Player::BuffSkillCountUpValue(SkillDefs::Type type, bool increase) const {
    // The value is an amount to add, so 0 leaves the count alone when the caller asks for no
    // increase or the skill is not equipment.
    if (!increase || !KorvoMasterData::MasterSkill::IsEquipmentSkill(type)) return 0;
    return BuffsOf(*this).CalculatedEquipmentSkillCountUpValue();
}

float Player::CalcSkillItemRangeRate() const {
    // The support rate already contains its 1 and the buff rate does not, hence the added 1:
    // support 1.5 and a buff of 0.2 give 1.8.
    return OwnedSupportRate(*this, Kind::SupportSkillItemPickupRangeUp, 1.0f) *
           (1.0f + BuffsOf(*this).CalculatedItemPickupScaleUpRate());
}

float Player::DamageUpRateByEnemy(const IInGameBuffEnemy& enemy,
                                  const KorvoMasterData::MasterSkillEffect& levelParams) const {
    using Category = EnemyDefs::Category;
    const Category category = enemy.GetEnemyCategory();
    // Common enemies and skill rows outside the Skill category, tap skills among them, leave
    // before any buff is read.
    if (category == Category::Common ||
        levelParams.Category() != KorvoMasterData::MasterSkillEffect::SkillCategory::Skill)
        return 1.0f;
    const PlayerBuffParams& buffs = BuffsOf(*this);
    // Elite and middle-boss enemies share one bonus, and a gauge colour index above 0 adds a
    // second: 0.2 and 0.1 give 1.3. At index 0 the rate stays at 1.2.
    if (category == Category::EliteZako || category == Category::MiddleBoss)
        return 1.0f + buffs.CalculatedSkillDamageUpForMiddleBossRate() +
               (enemy.GetGaugeColorIndex() > 0 ? buffs.CalculatedSkillDamageUpForGreenGaugeRate() : 0.0f);
    if (category == Category::MapBoss || category == Category::SlaveBoss)
        return 1.0f + buffs.CalculatedSkillDamageUpForMapBossRate();
    return 1.0f;
}

bool Player::LotCriticalHit() const {
    // The in-game and buff chances are summed as fractions of 1, so 0.1 and 0.15 make a chance of
    // about 25 percent. Each call draws anew, so call it once per hit and keep the result.
    return engine::Random::Range(0.0f, 1.0f) <=
           InGameOf(*this).CriticalChanceUpValue + BuffsOf(*this).CalculatedCriticalHitRate();
}

float Player::GetCriticalDamageRate() const {
    return BuffsOf(*this).CalculatedCriticalDamageRate();
}

// Without buffParams no mode is effective; the two checks on assist evolution and resonance below
// follow the same rule.
bool Player::IsEffectiveBuffSkill(BuffSkillEffectMode mode) const {
    return buffParams && buffParams->IsEffective(mode);
}

float Player::CalculatedTapItemLifeTimeUppRate() const {
    // The buffs' rate holds the 1 already.
    return BuffsOf(*this).CalculatedTapItemLifeTimeUppRate();
}

int Player::CalculatedTapSkillLifeTimeSecondValue() const {
    return BuffsOf(*this).CalculatedTapSkillLifeTimeSecondValue();
}

bool Player::IsEffectiveAssistEvolution(Kind assistEvolvedKind) const {
    return buffParams && buffParams->IsEffectiveAssistEvolution(assistEvolvedKind);
}

bool Player::IsEffectiveResonanceAttack(Kind resonanceKind) const {
    return buffParams && buffParams->IsEffectiveResonanceAttack(resonanceKind);
}

int Player::CalculatedFirstSupportSkillLevelUpValue() const {
    return BuffsOf(*this).CalculatedFirstSupportSkillLevelUpValue();
}

int Player::CalculatedLastSupportSkillLevelUpValue() const {
    return BuffsOf(*this).CalculatedLastSupportSkillLevelUpValue();
}

Kind Player::TapSkillKind() const {
    return masterTapSkill ? masterTapSkill->Id() : Kind::None;
}

// --- The in-game buffs on the record and the skeleton.

void Player::ApplayBuffColorAndEffectForStatutes() {
    // Only the current actor writes these statuses, so other copies of the player are left
    // untouched.
    if (!IsCurrentActor()) return;
    const InGameParams& inGame = InGameOf(*this);
    const std::optional<InGameBuffEffectDetailDefs::Kind> current =
        inGameBuffProcesser ? inGameBuffProcesser->GetCurrentDebuffColor() : std::nullopt;
    const int color = current ? static_cast<int>(*current) : 0;
    const int flags = inGame.CurrentDebuffEffectFlagForPlayer();
    // Leaving early when both values match keeps IsChanged from being raised by a refresh that
    // changed nothing.
    if (statuses.CurrentDebuffColorIndex == color && statuses.DebuffEffectFlags == flags) return;
    statuses.CurrentDebuffColorIndex = color;
    statuses.DebuffEffectFlags = flags;
    statuses.IsChanged = true;
}

// Writes the time scale on each call and does not remember a stop, so it has to run again after
// the stop ends to bring currentAnimationSpeed back.
void Player::DebuffTimeStopProgress() {
    if (!skeletonAnimation) return;
    if (const auto& state = skeletonAnimation->AnimationStateOf())
        state->timeScale = InGameOf(*this).TimeStoped ? 0.0f : currentAnimationSpeed;
}

float Player::HpRate() const {
    // Both values become floats before the division, which would otherwise drop the fraction. A
    // maximum of 0 gives 0 and no division.
    return statuses.MaxHp > 0 ? static_cast<float>(statuses.CurrentHp()) / static_cast<float>(statuses.MaxHp)
                              : 0.0f;
}

void Player::SetHpWithRate(float rate) {
    // Rounding up means a small positive rate still asks for at least 1 HP when MaxHp is positive.
    // A maximum of 101 at rate 0.5 gives 50.5 and so 51.
    statuses.SetHp(static_cast<int>(std::ceil(static_cast<float>(statuses.MaxHp) * rate)),
                   Statuses::HpChangingReason::SetHpWithRate);
    statuses.IsChanged = true;
}

// --- Experience, levels and kills.

void Player::AddExp(int exp) {
    if (!IsCurrentActor()) return;
    // The sum is formed in long long so that it cannot overflow int before MaxExp caps it; the
    // capped result is then narrowed.
    statuses.Exp = static_cast<int>(std::min<long long>(MaxExp, static_cast<long long>(statuses.Exp) + exp));
    statuses.IsChanged = true;
}

float Player::GetExpRate() const {
    const PlayerManager* manager = PlayerManager::Instance();
    if (!manager || manager->PlayerMaxLevel() < 1) return 0.0f;
    const int cap = manager->PlayerMaxLevel();
    // The player's own level is tested before the team's. At the cap the bar is empty, but if only
    // the team has reached the cap, the bar stays full until the player's level follows.
    if (statuses.Level >= cap) return 0.0f;
    const int level = manager->CurrentTeamLevel();
    if (level >= cap) return 1.0f;
    const int from = manager->GetMasterDataCharacterLevel(level).total_exp;
    const int to = manager->GetMasterDataCharacterLevel(level + 1).total_exp;
    // Level totals that do not rise would make the divisor zero or negative, so such a step counts
    // as complete.
    if (to <= from) return 1.0f;
    // Progress is measured inside the current team level: with totals of 100 and 300, team
    // experience of 150 gives 50 / 200 = 0.25. The cap at 1 holds while experience is already past
    // the next total.
    const float rate = static_cast<float>(manager->GetTeamExp() - from) / static_cast<float>(to - from);
    return std::min(1.0f, rate);
}

// Raises exactly one level and notifies the buffs once, so a gain of several levels takes as many
// calls.
void Player::PlayerLevelUp() {
    statuses.Level += 1;
    statuses.IsChanged = true;
    if (buffParams) buffParams->OnLevelUp();
    playerDebugable_->OnUpdateSkillLevel(PlayerId);
}

void Player::SkillLevelUp(SkillDefs::Kind kind) {
    // The level rises before the picker radius is refreshed, because CalcSkillItemRangeRate
    // depends on the level of the pickup support skill.
    if (playerSkills) playerSkills->SkillLevelUp(kind);
    UpdateItemPickerRadius();
    const SkillManager* skills = SkillManager::Instance();
    // The row's existence is checked before GetSkillData, and only equipment skills trigger this
    // buff event.
    if (buffParams && skills && skills->IsExistSkillData(kind) && skills->GetSkillData(kind).IsEquipment())
        buffParams->OnLevelUpEquipmentSkill();
}

void Player::KilledEnemy(const IInGameBuffEnemy& enemy) {
    const int index = static_cast<int>(enemy.GetEnemyCategory());
    if (index < 0 || index >= static_cast<int>(enemyKillCountArray.size())) return;
    // The counts go up before the buffs are told, so the totals they receive include this kill. A
    // category outside the array has already returned and counts nowhere.
    enemyKillCountArray[static_cast<std::size_t>(index)] += 1;
    enemyKillCountByKind[enemy.GetEnemyKind()] += 1;
    if (!buffParams) return;
    using Category = EnemyDefs::Category;
    const Category category = enemy.GetEnemyCategory();
    buffParams->OnKillEnemy();
    if (category == Category::Common)
        buffParams->OnZakoKillCount(GetEnemyKillCount(Category::Common));
    else if (category == Category::EliteZako || category == Category::MiddleBoss)
        buffParams->OnMiddleBossKillCount(GetEnemyKillCount(Category::MiddleBoss) +
                                          GetEnemyKillCount(Category::EliteZako));
    if (enemy.IsEliteZakoOrHigher()) buffParams->OnKillEliteZakoOrHigher();
}

int Player::GetEnemyKillCount(EnemyDefs::Category category) const {
    const int index = static_cast<int>(category);
    if (index < 0 || index >= static_cast<int>(enemyKillCountArray.size())) return 0;
    return enemyKillCountArray[static_cast<std::size_t>(index)];
}

// --- Skill roulettes.

void Player::PickupSkillRouletteObject(std::uint32_t uniqId, int numSkill) {
    PlayerManager* manager = PlayerManager::Instance();
    // The manager is asked first and the player's own list second. The property is published only
    // after both accept, and it carries the player's whole list, not just the new entry.
    if (!manager || !manager->AddSkillRouletteInfo(uniqId, numSkill)) return;
    if (!skillRouletteAcquisitionLists.AddSkillRouletteInfo(uniqId, numSkill)) return;
    manager->SetPlayerCustomProperty(PlayerId, PlayerManager::PlayerIdKind::SkillRoulettes,
                                     skillRouletteAcquisitionLists.ToPropertyArray());
}

// --- The tap-skill and burst gauges.

namespace {

// One step of a gauge: the action delta over the in-game ReduceCTRate (nothing at a rate of 0).
void ChargeGauge(Player& player, ChargeStocker& stocker) {
    const float reduce = InGameOf(player).ReduceCTRate;
    if (reduce <= 0.0f) return;
    // Dividing makes a smaller rate charge faster: at 0.5 a delta of 1 counts as 2, so the gauge
    // fills in half the time.
    stocker.ChargeProgress(player.GetActionDT() / reduce);
}

}  // namespace

float Player::CalcTapSkillChargeSpeed() const {
    // The support skill's effect counts as seconds here.
    const float seconds = BuffsOf(*this).CalculatedTapSkillChargeReduceSecond() +
                          OwnedSupportRate(*this, Kind::SupportSkillTapSkillPowerUp, 0.0f, 0.0f);
    const float chargeFrame = masterTapSkill ? masterTapSkill->ChargeFrame() : 0.0f;
    // Seconds come off first at 60 frames each, then the percentage shortens the rest. A charge of
    // 1200 frames with 5 seconds and a rate of 0.1 gives 0.9 * (1200 - 300) = 810 frames.
    const float frames =
        (1.0f - BuffsOf(*this).CalculatedTapSkillChargeReduceRate()) * (chargeFrame - 60.0f * seconds);
    // The floor of 1 frame keeps the speed positive and at most 1, even if the reductions exceed
    // the charge time or there is no tap skill row.
    return 1.0f / std::max(1.0f, frames);
}

void Player::ChargeTapSkillEnergy() {
    if (!tapSkillChargeStocker) return;
    // The speed is recalculated before each step, so a buff gained during the charge counts from
    // the next step on.
    tapSkillChargeStocker->SetChargeSpeed(CalcTapSkillChargeSpeed());
    ChargeGauge(*this, *tapSkillChargeStocker);
}

void Player::ChargeBurstAttackEnergy() {
    if (burstChargeStocker) ChargeGauge(*this, *burstChargeStocker);
}

void Player::UpdateBurstChargeRate() {
    const MasterDataManager* master = MasterDataManager::Instance();
    const int level = GetSkillLevel(SkillDefs::Kind::SupportSkillItemPickupRangeUp);
    if (!burstChargeStocker || !master || level <= 0) return;
    const auto& versatile =
        master->GetSkillMainEffect(SkillDefs::Kind::SupportSkillItemPickupRangeUp, level).VersatileParams();
    // Rows without a value at index 0 leave the speed rate set earlier in place.
    if (versatile && versatile->CanUseIndex(0))
        burstChargeStocker->SetOuterSpeedRate(versatile->GetFloatRate(0));
}

void Player::AddBurstEnergyByEnemyDamage(float value) {
    // Damage energy is scaled by burstEnergyAddRate only; the in-game ReduceCTRate affects
    // charging over time, not this gain.
    if (burstChargeStocker) burstChargeStocker->AddEnergy(burstEnergyAddRate * value);
}
