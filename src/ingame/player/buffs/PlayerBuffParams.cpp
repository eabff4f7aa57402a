/*
 * Turns the buff skills of one character into the rates and values that the getters and calculated
 * fields give out. Setup filters the incoming lists, applies the battle-start buffs through Apply
 * and files the battle ones by timing. Apply adds lasting amounts to accumulated totals and passes
 * timed, conditional and repeating ones to their own handlers. UpdateEffectDictionaries then
 * rebuilds the current tables from these stores and derives the calculated fields from them. The
 * getters see only the last rebuild, so a new amount does not show until the next one.
 */
#include "ingame/player/buffs/PlayerBuffParams.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "ingame/player/Player.h"
#include "ingame/player/buffs/PlayerPartyBuffParams.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "stats/SharedBuffSkillUtility.h"

using namespace KorvoMasterData;
using Mode = BuffSkillEffectMode;
using Kind = SkillDefs::Kind;

namespace {

// The buff that lets an assist skill evolve.
constexpr std::pair<Kind, Mode> kAssistEvolutionModesBySkillKind[] = {
    {Kind::AssistEvolvedThunder, Mode::AssistEvolutionForThunder},
    {Kind::AssistEvolvedStone, Mode::AssistEvolutionForStone},
    {Kind::AssistEvolvedWaterBreath, Mode::AssistEvolutionForWaterBreath},
    {Kind::AssistEvolvedLandmine, Mode::AssistEvolutionForTrap},
    {Kind::AssistEvolvedZenhouiKakusan, Mode::AssistEvolutionForZenhouiKakusan},
    {Kind::AssistEvolvedSalamander, Mode::AssistEvolutionForSalamander},
    {Kind::AssistEvolvedBoundBubble, Mode::AssistEvolutionForHydroShot},
    {Kind::AssistEvolvedKamaitachi, Mode::AssistEvolutionForSlash},
    {Kind::AssistEvolvedEgg, Mode::AssistEvolutionForEgg},
};

// The buff that lets a weapon's resonance attack start.
constexpr std::pair<Kind, Mode> kResonanceModesBySkillKind[] = {
    {Kind::ResonanceSkillExSpear, Mode::ExecuteResonanceAttackSkill_Prominence},
    {Kind::ResonanceSkillExPenetratingArrow, Mode::ExecuteResonanceAttackSkill_WindShot},
    {Kind::ResonanceSkillExWaterBomb, Mode::ExecuteResonanceAttackSkill_SplashBomb},
    {Kind::ResonanceSkillExSunsStaff, Mode::ExecuteResonanceAttackSkill_ShiningSun},
    {Kind::ResonanceSkillExSubZeroIceBow, Mode::ExecuteResonanceAttackSkill_IcicleDust},
    {Kind::ResonanceSkillExThunderGodsAxe, Mode::ExecuteResonanceAttackSkill_ThunderSpark},
    {Kind::ResonanceSkillExPhoenixBow, Mode::ExecuteResonanceAttackSkill_CrescentWave},
    {Kind::ResonanceSkillExFireFeatherFan, Mode::ExecuteResonanceAttackSkill_Reserved_Sibba},
    {Kind::ResonanceSkillExFireWhiteHorseRapier, Mode::ExecuteResonanceAttackSkill_Reserved_Tolmar},
};

// Taking the array by reference lets one lookup serve both tables whatever their length. A kind
// with no entry gives None, which the IsEffective checks for skills read as no buff.
template <std::size_t N>
Mode ModeOf(const std::pair<Kind, Mode> (&table)[N], Kind kind) {
    for (const auto& [k, mode] : table)
        if (k == kind) return mode;
    return Mode::None;
}

BuffSkillCheckTiming CheckTimingOf(const BuffInfo& buff) {
    return static_cast<BuffSkillCheckTiming>(buff.MasterBuffSkill->check_timing);
}

}  // namespace

Mode PlayerBuffParams::BuffEffectParams::EffectMode() const {
    return buffInfo_.MasterBuffSkill != nullptr ? static_cast<Mode>(buffInfo_.MasterBuffSkill->effect_mode)
                                                : Mode::None;
}

BuffSkillGainType PlayerBuffParams::BuffEffectParams::GainType() const {
    return buffInfo_.MasterBuffSkill != nullptr ? buffInfo_.MasterBuffSkill->EffectGainType()
                                                : BuffSkillGainType::None;
}

// Under a limit each call uses up part of the cap, so call it once per application and not just to
// look. With a rate of 0.1 and a cap of 0.25, successive calls grant 0.1, 0.1, 0.05 and then 0.
// Without a limit the full rate comes back and nothing is counted.
float PlayerBuffParams::BuffEffectParams::GetEffectRate() {
    if (!buffInfo_.UseEffectLimitCheck()) return buffInfo_.EffectRate();
    const float maxTotal = buffInfo_.MaxTotalRate();
    if (totalEffectRate >= maxTotal) return 0.0f;
    const float granted = std::min(buffInfo_.EffectRate(), maxTotal - totalEffectRate);
    totalEffectRate += granted;
    return granted;
}

// Works like GetEffectRate but with its own integer total: a value of 3 under a cap of 5 grants 3,
// 2 and then 0.
int PlayerBuffParams::BuffEffectParams::GetEffectValue() {
    if (!buffInfo_.UseEffectLimitCheck()) return buffInfo_.EffectValue();
    const int maxTotal = buffInfo_.MaxTotalValue();
    if (totalEffectValue >= maxTotal) return 0;
    const int granted = std::min(buffInfo_.EffectValue(), maxTotal - totalEffectValue);
    totalEffectValue += granted;
    return granted;
}

// Draws on the buff's cap once and stores the granted amount, so reading the stored amount later
// spends nothing more.
void PlayerBuffParams::IndirectEffectParams::Setup(BuffEffectParams& effectParams) {
    if (effectParams.GainType() == BuffSkillGainType::Percent)
        EffectRate = effectParams.GetEffectRate();
    else
        EffectValue = effectParams.GetEffectValue();
    const MasterBuffSkillEffectMode* row =
        effectParams.MasterBuffSkill() != nullptr ? effectParams.MasterBuffSkill()->EffectMode() : nullptr;
    // A row may send its amount to another mode, where it adds to that mode's total; 0 in the row,
    // or no row, keeps the buff's own mode.
    indirectEffectMode = row != nullptr && row->indirect_effect_mode != 0
                             ? static_cast<Mode>(row->indirect_effect_mode)
                             : effectParams.EffectMode();
}

// An existing amount is left in place by try_emplace and then added to, so keys holds each mode
// once, in order of first use. Adding 0 still makes the mode present, which IsEffective notices.
template <class T>
void PlayerBuffParams::KeyedTable<T>::Add(Mode mode, T amount) {
    const auto [entry, inserted] = values.try_emplace(mode, T{});
    if (inserted) keys.push_back(mode);
    entry->second += amount;
}

// Zeroes the amounts but keeps the modes, so keys and values stay in step and a rebuild can Add
// again without duplicate keys.
template <class T>
void PlayerBuffParams::KeyedTable<T>::Reset() {
    for (const Mode mode : keys)
        values[mode] = T{};
}

// Looks up without inserting, since an entry made by a mere read would make IsEffective report the
// mode.
template <class T>
T PlayerBuffParams::KeyedTable<T>::Get(Mode mode) const {
    const auto found = values.find(mode);
    return found != values.end() ? found->second : T{};
}

std::vector<BuffInfo> PlayerBuffParams::CalcCharacterMatchingBuffList(
    const std::vector<BuffInfo>& buffInfoList, const MasterCharacter& masterCharacter, bool isAI) {
    std::vector<BuffInfo> matching;
    for (const BuffInfo& buff : buffInfoList)
        if (SharedBuffSkillUtility::IsSkillBuffTarget(buff, masterCharacter.Id(), masterCharacter.class_type,
                                                      isAI, true))
            matching.push_back(buff);
    return matching;
}

PlayerBuffParams::PlayerBuffParams() : lifetime(std::make_unique<engine::CancellationTokenSource>()) {}

// A moved-from object has no token source, hence the test; otherwise the cancel tells holders of
// the token that this object is gone.
PlayerBuffParams::~PlayerBuffParams() {
    if (lifetime) lifetime->Cancel();
}

PlayerBuffParams::PlayerBuffParams(PlayerBuffParams&&) noexcept = default;
PlayerBuffParams& PlayerBuffParams::operator=(PlayerBuffParams&&) noexcept = default;

engine::CancellationToken PlayerBuffParams::LifetimeToken() const {
    return lifetime ? lifetime->Token() : engine::CancellationToken();
}

void PlayerBuffParams::Setup(Player& owner, bool isAI, const std::vector<BuffInfo>& charBuffInfoList,
                             const std::vector<BuffInfo>& treasureBuffInfoList,
                             const std::vector<BuffInfo>& allCharaBuffInfoList,
                             const MasterCharacter& masterCharacter, const std::vector<BuffInfo>& assistBuffs,
                             PlayerPartyBuffParams* party) {
    // Set before SetupBuffs, because battle-start heals run inside it and need the player. The
    // pointer is not owned, so the player must outlive its use here.
    player = &owner;
    SetupBuffs(owner.PlayerId, isAI, charBuffInfoList, treasureBuffInfoList, allCharaBuffInfoList,
               masterCharacter, assistBuffs, party);
}

void PlayerBuffParams::Setup(int id, bool isAI, const std::vector<BuffInfo>& charBuffInfoList,
                             const std::vector<BuffInfo>& treasureBuffInfoList,
                             const std::vector<BuffInfo>& allCharaBuffInfoList,
                             const MasterCharacter& masterCharacter, const std::vector<BuffInfo>& assistBuffs,
                             PlayerPartyBuffParams* party) {
    player = nullptr;
    SetupBuffs(id, isAI, charBuffInfoList, treasureBuffInfoList, allCharaBuffInfoList, masterCharacter,
               assistBuffs, party);
}

// Applies or files each buff by its check timing, ignores those with any other timing, and ends
// with a rebuild so that the getters are current on return. Nothing here empties earlier totals or
// lists, so running it again on the same object adds to them.
void PlayerBuffParams::SetupBuffs(int id, bool isAI, const std::vector<BuffInfo>& charBuffInfoList,
                                  const std::vector<BuffInfo>& treasureBuffInfoList,
                                  const std::vector<BuffInfo>& allCharaBuffInfoList,
                                  const MasterCharacter& masterCharacter,
                                  const std::vector<BuffInfo>& assistBuffs, PlayerPartyBuffParams* party) {
    std::vector<BuffInfo> candidates;
    // This kind is dropped from the character's own list because the all-character list is added
    // in full below; a buff present in both would otherwise count twice.
    for (const BuffInfo& buff : charBuffInfoList)
        if (buff.Kind != static_cast<int>(BuffKind::AllCharacterBuff)) candidates.push_back(buff);
    candidates.insert(candidates.end(), treasureBuffInfoList.begin(), treasureBuffInfoList.end());
    candidates.insert(candidates.end(), allCharaBuffInfoList.begin(), allCharaBuffInfoList.end());
    std::vector<BuffInfo> buffs = CalcCharacterMatchingBuffList(candidates, masterCharacter, isAI);
    // Assist buffs join after the filter, so they apply without regard to character, class or AI
    // state.
    buffs.insert(buffs.end(), assistBuffs.begin(), assistBuffs.end());
    // The warning looks at the unfiltered candidates, so a missing row is reported even for a buff
    // this character would not get. The cast gives both pointers the same const type, which the
    // braced list needs for its type to be deduced.
    for (const std::vector<BuffInfo>* list :
         {static_cast<const std::vector<BuffInfo>*>(&candidates), &assistBuffs})
        for (const BuffInfo& buff : *list)
            if (buff.MasterBuffSkill == nullptr)
                engine::Debug::LogWarning("PlayerBuffParams: no buff-skill row for buff skill " +
                                          std::to_string(buff.BuffSkillId) + "; the buff is skipped");

    playerId = id;
    partyBuffParams = party;
    baseShieldDamageRate = masterCharacter.BaseShieldDamageRate();
    baseCriticalHitRate = masterCharacter.InGameCriticalHitRate();
    // The battle-start buffs first: the battle-timing lists are still empty while they apply.
    for (const BuffInfo& buff : buffs)
        if (buff.MasterBuffSkill != nullptr && CheckTimingOf(buff) == BuffSkillCheckTiming::InGameStarting) {
            BuffEffectParams params(buff);
            Apply(params);
        }
    for (const BuffInfo& buff : buffs)
        if (buff.MasterBuffSkill != nullptr && CheckTimingOf(buff) == BuffSkillCheckTiming::inGameBattle) {
            const auto timing = static_cast<BuffSkillBattleTiming>(buff.MasterBuffSkill->battle_timing);
            battleTimingBuffEffectParamsListDictionary[timing].emplace_back(buff);
        }
    UpdateEffectDictionaries();
}

// Takes the params by non-const reference because reading an amount can spend the cap. Modes with
// a case of their own leave early; the rest reach the accumulated totals at the end.
void PlayerBuffParams::Apply(BuffEffectParams& params) {
    constexpr float kFrames = 60.0f;
    const Mode mode = params.EffectMode();
    using Condition = HpConditionBuffEffect::ConditionKind;
    switch (mode) {
        case Mode::HealHp:
            // Heals at once and stores nothing. The null test comes first, so without a player the
            // cap is not spent.
            if (player != nullptr)
                player->HealHp(player->CalcHealHpFromMaxHp(Player::HealType::Common, player->statuses.MaxHp,
                                                           params.GetEffectRate(), 0, false),
                               0);
            return;
        case Mode::MoveSpeedUpSpcifiedSecond:
        case Mode::AttackPowerUpSpecifiedSecond:
        case Mode::InvincibleSpecifiedSecond:
        case Mode::PlayerBulletDamageDownSpecifiedSecond:
        case Mode::PlayerAllDamageDownSpecifiedSecond:
        case Mode::PlayerAvoidUpSpecifiedSecond:
        case Mode::SkillCDTimeDownSpecifiedSecond:
        case Mode::HealEffectUpSpecifiedSecond:
            // The row gives seconds and the handler takes frames at 60 a second, so a Value1 of 5
            // becomes 300.
            ApplyTimeLimitEffect(params, static_cast<float>(params.Value1()) * kFrames, 0.0f);
            return;
        case Mode::PlayerDirectDamageDownSpecifiedSecond:
        case Mode::SkillDamageUpSpecifiedSecon:
        case Mode::EquipmentSkillDamageUpSpecifiedSecond:
        case Mode::SubSkillDamageUpSpecifiedSecond:
            ApplyTimeLimitEffect(params, static_cast<float>(params.Value1()) * kFrames,
                                 static_cast<float>(params.Value3()) * kFrames);
            return;
        case Mode::AppearDeceleratedFloor:
            // The tables of the last rebuild: a floor's time limit running holds the next one off.
            if (GetEffectValue(Mode::AppearDeceleratedFloor) > 0) return;
            // For this mode the seconds come from Value2, not Value1: 3 gives 180 frames.
            ApplyTimeLimitEffect(params, static_cast<float>(params.Value2()) * kFrames, 0.0f);
            AppearSlowDownFloor();
            return;
        case Mode::SkillDamageUpPlayerNoDamage:
        case Mode::SkillCDTimeDownPlayerNoDamage:
        case Mode::MoveSpeedUpPlayerNoDamage:
            ApplyNoDamageEffect(params);
            return;
        case Mode::HpAboveSpecifiedPercentAttackPowerUp:
        case Mode::HpAboveSpecifiedPercentMoveSpeedUp:
            ApplyHpConditionEffect(params, Condition::Above);
            return;
        case Mode::HpBelowSpecifiedPercentPlayerDamageDown:
            ApplyHpConditionEffect(params, Condition::Below);
            return;
        case Mode::HealHpSpecifiedSecond:
            ApplyRepeatEffect(params);
            return;
        case Mode::AppearHealHpFloor:
            ApplyHealHpFloorEffect();
            return;
        default:
            break;
    }
    // Percent goes to the rates and every other gain type, None included, to the values, so one
    // mode can hold amounts in both tables.
    if (params.GainType() == BuffSkillGainType::Percent)
        accumulatedEffectRateDictionary.Add(mode, params.GetEffectRate());
    else
        accumulatedEffectValueDictionary.Add(mode, params.GetEffectValue());
    // Only marks the totals as changed. The current tables stay as they were until
    // UpdateEffectDictionaries runs, so several buffs can be applied for one rebuild.
    effectUpdated = true;
}

// Returns the list itself, not a copy, because each params object keeps count of the cap it has
// spent; applying copies would start from the same totals every time. A timing with no buffs gets
// an empty list.
std::vector<PlayerBuffParams::BuffEffectParams>& PlayerBuffParams::BattleTimingBuffEffectParamsList(
    BuffSkillBattleTiming timing) {
    return battleTimingBuffEffectParamsListDictionary[timing];
}

float PlayerBuffParams::GetEffectRate(Mode mode) const {
    return currentEffectRateDictionary.Get(mode);
}

int PlayerBuffParams::GetEffectValue(Mode mode) const {
    return currentEffectValueDictionary.Get(mode);
}

// Tests whether the mode has an entry in either table, not how large the amount is. A granted 0
// counts, and Reset does not remove entries.
bool PlayerBuffParams::IsEffective(Mode mode) const {
    return currentEffectRateDictionary.values.count(mode) > 0 ||
           currentEffectValueDictionary.values.count(mode) > 0;
}

// None is ruled out first, so a kind outside the table is not effective even if a buff without a
// mode has left an entry under None.
bool PlayerBuffParams::IsEffectiveAssistEvolution(Kind kind) const {
    const Mode mode = ModeOf(kAssistEvolutionModesBySkillKind, kind);
    return mode != Mode::None && IsEffective(mode);
}

bool PlayerBuffParams::IsEffectiveResonanceAttack(Kind kind) const {
    const Mode mode = ModeOf(kResonanceModesBySkillKind, kind);
    return mode != Mode::None && IsEffective(mode);
}

Mode PlayerBuffParams::BuffSkillEffectModeRequiredForAssistEvolutionSkill(Kind kind) {
    return ModeOf(kAssistEvolutionModesBySkillKind, kind);
}

float PlayerBuffParams::CalculatedElementDamageDealtUpRate(ElementDefs::Type type) const {
    const auto found = calculatedElementDamageDealtUpRate.find(type);
    return found != calculatedElementDamageDealtUpRate.end() ? found->second : 0.0f;
}

float PlayerBuffParams::CalculatedElementDamageResistRate(ElementDefs::Type type) const {
    const auto found = calculatedElementDamageResistRate.find(type);
    return found != calculatedElementDamageResistRate.end() ? found->second : 0.0f;
}

// Recomputes everything from the stores instead of adjusting the last result, so an ended effect
// drops out by not being added again. An accumulated 0.2 and a running timed 0.1 for the same mode
// make 0.3. The tables must be complete before the calculated fields, which read them through the
// getters.
void PlayerBuffParams::UpdateEffectDictionaries() {
    const auto addRates = [this](const IndirectEffectParams& effect) {
        if (!effect.IsEffective()) return;
        // The effect itself names the mode it counts under, which can differ from the key it is
        // stored by.
        const auto [mode, rate] = effect.GetEffectRate();
        currentEffectRateDictionary.Add(mode, rate);
    };
    const auto addValues = [this](const IndirectEffectParams& effect) {
        if (!effect.IsEffective()) return;
        const auto [mode, value] = effect.GetEffectValue();
        currentEffectValueDictionary.Add(mode, value);
    };
    currentEffectRateDictionary.Reset();
    for (const Mode mode : accumulatedEffectRateDictionary.keys)
        currentEffectRateDictionary.Add(mode, accumulatedEffectRateDictionary.Get(mode));
    for (const auto& [mode, effect] : timeLimitBuffRateDictionary.entries)
        addRates(*effect);
    for (const auto& [mode, effect] : noDamageBuffRateDictionary.entries)
        addRates(*effect);
    for (const auto& effect : hpConditionBuffEffectRateList)
        addRates(*effect);
    currentEffectValueDictionary.Reset();
    for (const Mode mode : accumulatedEffectValueDictionary.keys)
        currentEffectValueDictionary.Add(mode, accumulatedEffectValueDictionary.Get(mode));
    for (const auto& [mode, effect] : timeLimitBuffValueDictionary.entries)
        addValues(*effect);
    for (const auto& [mode, effect] : noDamageBuffValueDictionary.entries)
        addValues(*effect);
    for (const auto& effect : hpConditionBuffEffectValueList)
        addValues(*effect);

    // These three rates stay apart: the bullet and direct ones do not contain the all-damage rate,
    // unlike the values that follow.
    calculatedReduceBulletDamageRate = GetEffectRate(Mode::PlayerBulletDamageDown);
    calculatedReduceDirectDamageRate = GetEffectRate(Mode::PlayerDirectDamageDown);
    calculatedReduceAllDamageRate = GetEffectRate(Mode::PlayerAllDamageDown);
    // The values do include the all-damage part. With 5 for all, 3 for bullet and 2 for direct,
    // the bullet, direct and nonattribute fields become 8, 7 and 5.
    calculatedReduceBulletDamageValue =
        GetEffectValue(Mode::PlayerAllDamageDown) + GetEffectValue(Mode::PlayerBulletDamageDown);
    calculatedReduceDirectDamageValue =
        GetEffectValue(Mode::PlayerAllDamageDown) + GetEffectValue(Mode::PlayerDirectDamageDown);
    calculatedReduceNonattributeDamageValue = GetEffectValue(Mode::PlayerAllDamageDown);
    // Scales the character's base: 2.0 with a bonus of 0.25 gives 2.5. The critical hit rate below
    // adds instead, so 0.05 and 0.1 give 0.15.
    calculatedShieldDamageRate = baseShieldDamageRate * (1.0f + GetEffectRate(Mode::ShieldDamageUp));
    calculatedCriticalHitRate = baseCriticalHitRate + GetEffectRate(Mode::CriticalRateUp);
    // Critical damage stands at 1.5 without any buff, so a bonus of 0.5 makes 2.0.
    calculatedCriticalDamageRate = 1.5f + GetEffectRate(Mode::CriticalDamageUp);
    calculatedAllHealEffectRate = 1.0f + GetEffectRate(Mode::HealEffectUp);
    // General and specific healing bonuses are summed, not multiplied: 0.2 and 0.3 give 1.5 rather
    // than 1.56.
    calculatedTapSkillHealEffectRate =
        1.0f + GetEffectRate(Mode::HealEffectUp) + GetEffectRate(Mode::HealTapSkillEffectUp);
    calculatedHealItemEffectRate =
        1.0f + GetEffectRate(Mode::HealEffectUp) + GetEffectRate(Mode::HealItemEffectUp);
    // One mode feeds two fields, seconds from the value table and a rate from the rate table, and
    // both can be set at once.
    calculatedTapSkillChargeReduceSecond = static_cast<float>(GetEffectValue(Mode::TapSkillCDTimeDown));
    calculatedTapSkillChargeReduceRate = GetEffectRate(Mode::TapSkillCDTimeDown);
    calculatedPlayerMoveSpeedRate = 1.0f + GetEffectRate(Mode::PlayerMoveSpeedUp);
    calculatedAvoidRate = GetEffectRate(Mode::AvoidanceAttack);
    enableBuffInvincible = GetEffectValue(Mode::InvincibleSpecifiedSecond) > 0;
    calculatedCounterAttackRate = GetEffectRate(Mode::EnamyDamageOnPlayerDamage);
    // Fields without the added 1.0f hold the bare bonus and are 0 when no buff applies; those with
    // it are multipliers that rest at 1. Switching a field from one form to the other means
    // changing its readers too.
    calculatedAttackPowerUpRate = GetEffectRate(Mode::AttackPowerUp);
    calculatedHpUpRate = GetEffectRate(Mode::HpUp);
    calculatedSkillCDTimeDownRate = GetEffectRate(Mode::SkillCDTimeDown);
    calculatedItemPickupScaleUpRate = GetEffectRate(Mode::ItemPickupScaleUp);
    calculatedAllSkillDamageUpRate = GetEffectRate(Mode::AllSkillDamageUp);
    calculatedEquipmentSkillDamageUpRate = GetEffectRate(Mode::EquipmentSkillDamageUp);
    calculatedSubSkillDamageUpRate = GetEffectRate(Mode::SubSkillDamageUp);
    calculatedTapSkillDamageUpRate = 1.0f + GetEffectRate(Mode::TapSkillDamageUp);
    calculatedAllTapItemDamageUpRate = GetEffectRate(Mode::AllTapItemDamageUp);
    calculatedTapItemBombDamageUpRate = GetEffectRate(Mode::TapItemBombDamageUp);
    calculatedTapItemTatsumakiDamageUpRate = GetEffectRate(Mode::TapItemTatsumakiDamageUp);
    calculatedTapItemTorchDamageUpRate = GetEffectRate(Mode::TapItemTorchDamageUp);
    calculatedTapItemCrystalTurretDamageUpRate = GetEffectRate(Mode::TapItemCrystalTurretDamageUp);
    calculatedEquipmentSkillSizeUpRate = GetEffectRate(Mode::EquipmentSkillSizeUp);
    calculatedTapSkillSizeUpRate = 1.0f + GetEffectRate(Mode::TapSkillSizeUp);
    calculatedTapItemLifeTimeUppRate = 1.0f + GetEffectRate(Mode::TapSkillLifeTimeUp);
    calculatedTapSkillLifeTimeSecondValue = GetEffectValue(Mode::TapSkillLifeTimeUp);
    calculatedSkillDamageUpForMiddleBossRate = GetEffectRate(Mode::SkillDamageUpForMiddleBoss);
    calculatedSkillDamageUpForMapBossRate = GetEffectRate(Mode::SkillDamageUpForMapBoss);
    calculatedSkillDamageUpForGreenGaugeRate = GetEffectRate(Mode::SkillDamageUpSpecifiedGaugeColor);
    calculatedTapSkillStockUpValue = GetEffectValue(Mode::TapSkillStockUp);
    calculatedFirstSupportSkillLevelUpValue = GetEffectValue(Mode::FirstSupportSkillLevelUp);
    calculatedLastSupportSkillLevelUpValue = GetEffectValue(Mode::LastSupportSkillLevelUp);
    calculatedEquipmentSKillKnockbackLevelUpValue = GetEffectValue(Mode::EquipmentSkillKnockbackUp);
    calculatedEquipmentSkillCountUpValue = GetEffectValue(Mode::EquipmentSkillCountUp);
    calculatedTapSkillHateTimeSecondValue = GetEffectValue(Mode::TapSkillHateTimeSecondUp);

    // The party is optional. Rates of 0 are registered too, so a bonus that has ended is passed on
    // as 0.
    if (partyBuffParams != nullptr) {
        using PartyKind = PlayerPartyBuffParams::EffectKind;
        partyBuffParams->RegisterEffectRate(playerId, PartyKind::MaxUpUp,
                                            GetEffectRate(Mode::PartyMemberMaxHpUp));
        partyBuffParams->RegisterEffectRate(playerId, PartyKind::AttackUp,
                                            GetEffectRate(Mode::PartyMemberAttackUp));
    }
    // Only modes with an entry are written. The amount comes from the rate table, so a buff that
    // carries just a value gives 0 here.
    for (const auto& [kind, mode] : kAssistEvolutionModesBySkillKind)
        if (IsEffective(mode)) calculatedSkillAttackUpRateDictionary[kind] = GetEffectRate(mode);
    using Element = ElementDefs::Type;
    calculatedElementDamageDealtUpRate[Element::Fire] = GetEffectRate(Mode::FireDamageDealtUp);
    calculatedElementDamageDealtUpRate[Element::Water] = GetEffectRate(Mode::WaterDamageDealtUp);
    calculatedElementDamageDealtUpRate[Element::Wood] = GetEffectRate(Mode::WoodDamageDealtUp);
    calculatedElementDamageResistRate[Element::Fire] = GetEffectRate(Mode::FireDamageResist);
    calculatedElementDamageResistRate[Element::Water] = GetEffectRate(Mode::WaterDamageResist);
    calculatedElementDamageResistRate[Element::Wood] = GetEffectRate(Mode::WoodDamageResist);
}
