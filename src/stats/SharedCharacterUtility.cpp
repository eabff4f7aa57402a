/*
 * Works out HP, attack and battle power for characters, their equipment and their assists. A
 * character's stat starts from its master row and level row, then passes through
 * CalcCharacterBaseValue, which adds buffs, treasures, equipment and assists in a fixed order,
 * since each percentage applies to what has been added up so far. GetCharacterParameters builds
 * the buff lists and hands them to GetCharacterParametersByBuffLists, which runs that calculation
 * once for HP and once for attack and derives the battle power from both. Owned data comes from
 * the caller or from SharedUtility, and sums wrap in 32 bits.
 */
#include "stats/SharedCharacterUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/TreasureRecords.h"
#include "core/utility/WrappingInt32.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "stats/SharedBuffSkillUtility.h"
#include "stats/SharedUtility.h"
#include "stats/StatErrors.h"
#include "stats/StatMaster.h"

namespace {

using stats_detail::Master;

// 32-bit sums and products wrap as two's complement.
using wrapping::Add;
using wrapping::Mul;
using wrapping::Sub;

// A float made an int32; values beyond the range (only from out-of-range master data) saturate
// instead of being undefined.
std::int32_t ToInt32(float value) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also ends
    // here and gives the minimum.
    if (!(value > -2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
    // Compares with 2^31 because the largest int32 has no exact float. The next lower float,
    // 2147483520, still fits the cast, which cuts off the fraction; callers that need another
    // rounding apply ceil or floor first.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// Only skills with one of these timings enter the stats worked out here; ApplyBuffValue passes
// over skills with other timings.
const BuffSkillCheckTiming kTimings[] = {BuffSkillCheckTiming::Composing,
                                         BuffSkillCheckTiming::InGameStarting};

// Must agree with the column that is read for the same target, otherwise HP buffs would be applied
// to an attack value or the reverse.
BuffSkillEffectMode EffectModeOf(CalcTarget target) {
    return target == CalcTarget::Hp ? BuffSkillEffectMode::HpUp : BuffSkillEffectMode::AttackPowerUp;
}

// Shared lookup for HP and attack: the character row names its growth type, and that type together
// with the level finds the status row. The callback then picks the columns, so both stats fail in
// the same way when a row is missing.
template <class Value>
std::int32_t ByCharacter(std::int32_t characterId, std::int32_t characterLevel, Value value) {
    const KorvoMasterData::MasterCharacter* character = Master().GetCharacter(characterId);
    if (character == nullptr)
        throw MasterRowMissingException("master_characters", "id " + std::to_string(characterId));
    // Only this one row is added to the base, so its totals must already contain the growth of all
    // lower levels.
    const auto* status = KorvoMasterData::MasterCharacterLevelStatus::Find(
        SharedUtility::GetMasterCharacterLevelStatuses(), character->level_status_type, characterLevel);
    if (status == nullptr)
        throw MasterRowMissingException("master_character_level_statuses",
                                        "(type, level) (" + std::to_string(character->level_status_type) +
                                            ", " + std::to_string(characterLevel) + ")",
                                        "character " + std::to_string(characterId));
    return value(*character, *status);
}

// Works out one stat of an assist by drawing a straight line across the segment that holds its
// level. The base callback must read the column that belongs to the target, because the growth is
// chosen by the target alone.
template <class Sum>
std::int32_t ByAssist(const AssistCharacterInfo& info, CalcTarget target, Sum base) {
    const AssistLevelSegment segment =
        SharedCharacterUtility::GetAssistCharacterLevelStatusAndMinLevel(info, target);
    // No segment means an unknown assist, or a level above the last row of its type; both count as
    // 0 and do not throw.
    if (segment.row == nullptr) return 0;
    const auto& row = *segment.row;
    // The base is read from the segment's own row, so the curve joins at a boundary only if
    // neighbouring rows carry the same base.
    const std::int32_t start = Add(base(row), segment.lowerGrowth);
    const std::int32_t growth = target == CalcTarget::Hp ? row.max_hp : row.max_attack;
    // Both ends of the segment are returned as integers, so float rounding, which sets in above
    // 2^24, cannot touch them. The start is tested first: if both ends fall on the same level, the
    // growth is not added.
    if (info.Level == segment.startLevel) return start;
    if (info.Level == row.level) return Add(start, growth);
    const float step = static_cast<float>(growth) / static_cast<float>(Sub(row.level, segment.startLevel));
    // With 600 at level 10 and a growth of 305 up to level 20, each level is worth 30.5, so level
    // 13 gives 30.5 x 3 + 600 = 691.5, rounded up to 692.
    const float x =
        step * static_cast<float>(Sub(info.Level, segment.startLevel)) + static_cast<float>(start);
    return ToInt32(std::ceil(x));
}

std::vector<BuffInfo> TreasureBuffList(
    const std::vector<KorvoFunctionApp::PlayerTreasureInfo>* treasureList) {
    // A null list is treated like an empty one, for which ApplyBuffValue returns 0.
    return treasureList ? SharedBuffSkillUtility::GetBuffSkillListByTreasure(*treasureList)
                        : std::vector<BuffInfo>{};
}

std::vector<BuffInfo> AllCharacterBuffList(
    const std::vector<KorvoFunctionApp::CharacterData>* characters,
    const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList) {
    // Null means that no roster is known, so no buffs are shared. The character being worked out
    // gets its own shared buffs through this list as well, and therefore only if the roster
    // contains it.
    return characters ? SharedBuffSkillUtility::GetAllCharacterBuffList(*characters, equipDataList)
                      : std::vector<BuffInfo>{};
}

}  // namespace

std::int32_t SharedCharacterUtility::CalcHpByCharacter(std::int32_t characterId,
                                                       std::int32_t characterLevel) {
    return ByCharacter(characterId, characterLevel, [](const auto& character, const auto& status) {
        return Add(character.hp, status.total_hp);
    });
}

std::int32_t SharedCharacterUtility::CalcAttackPowerByCharacter(std::int32_t characterId,
                                                                std::int32_t characterLevel) {
    return ByCharacter(characterId, characterLevel, [](const auto& character, const auto& status) {
        return Add(character.attack, status.total_attack);
    });
}

// Id 0 stands for an empty slot and gives null, which the functions below pass along until it
// counts as 0. Any other unknown id throws. The pointer leads into the master list, so the caller
// does not own it.
const KorvoMasterData::MasterEquipment* SharedCharacterUtility::GetEquipmentDataAcceptZero(
    std::int32_t equimpentId) {
    if (equimpentId == 0) return nullptr;
    for (const KorvoMasterData::MasterEquipment& row : SharedUtility::GetMasterEquipment())
        if (row.id == equimpentId) return &row;
    throw MasterRowMissingException("master_equipments", "id " + std::to_string(equimpentId));
}

// Null goes straight through, so the result for an empty slot can be used without a check. For a
// real piece all four columns must match exactly; there is no fallback to a lower rarity or
// awakening.
const KorvoMasterData::MasterEquipmentLevelStatus* SharedCharacterUtility::GetEquipmentLevelStatusData(
    const KorvoMasterData::MasterEquipment* equipmentData, std::int32_t rarity, std::int32_t awakend) {
    if (equipmentData == nullptr) return nullptr;
    for (const KorvoMasterData::MasterEquipmentLevelStatus& row :
         SharedUtility::GetMasterEquipmentLevelStatuses()) {
        if (row.equipment_type == equipmentData->equipment_type &&
            row.class_type == equipmentData->class_type && row.rarity == rarity && row.awakened == awakend)
            return &row;
    }
    throw MasterRowMissingException("master_equipment_level_statuses",
                                    "(equipment_type, class_type, rarity, awakened) (" +
                                        std::to_string(equipmentData->equipment_type) + ", " +
                                        std::to_string(equipmentData->class_type) + ", " +
                                        std::to_string(rarity) + ", " + std::to_string(awakend) + ")",
                                    "equipment " + std::to_string(equipmentData->id));
}

// The first level is already part of the initial value: 200 with 15 per level gives 200 + 15 x 3 =
// 245 at level 4.
std::int32_t SharedCharacterUtility::CalcHpByEquipmentData(
    const KorvoMasterData::MasterEquipment* equipment,
    const KorvoMasterData::MasterEquipmentLevelStatus* equipmentLevelStatus, std::int32_t level) {
    if (equipment == nullptr || equipmentLevelStatus == nullptr) return 0;
    return Add(equipmentLevelStatus->init_hp, Mul(equipmentLevelStatus->hp, Sub(level, 1)));
}

// Same rule as for HP with the attack columns; a change to the level formula has to be made in
// both.
std::int32_t SharedCharacterUtility::CalcAttackPowerByEquipmentData(
    const KorvoMasterData::MasterEquipment* equipment,
    const KorvoMasterData::MasterEquipmentLevelStatus* equipmentLevelStatus, std::int32_t level) {
    if (equipment == nullptr || equipmentLevelStatus == nullptr) return 0;
    return Add(equipmentLevelStatus->init_attack, Mul(equipmentLevelStatus->attack, Sub(level, 1)));
}

// The rarity and awakening choose the status row, and the level only scales within it. For id 0
// both lookups give null and the result is 0.
std::int32_t SharedCharacterUtility::CalcHpByEquipment(const EquipmentPiece& piece) {
    const auto* equipment = GetEquipmentDataAcceptZero(piece.id);
    return CalcHpByEquipmentData(
        equipment, GetEquipmentLevelStatusData(equipment, piece.rarity, piece.awakend), piece.level);
}

std::int32_t SharedCharacterUtility::CalcAttackPowerByEquipment(const EquipmentPiece& piece) {
    const auto* equipment = GetEquipmentDataAcceptZero(piece.id);
    return CalcAttackPowerByEquipmentData(
        equipment, GetEquipmentLevelStatusData(equipment, piece.rarity, piece.awakend), piece.level);
}

// Turns the owned record into a piece first, so owned and room data share one calculation.
std::int32_t SharedCharacterUtility::CalcHpByEquipment(const KorvoFunctionApp::EquipmentData& equipment) {
    return CalcHpByEquipment(OwnedEquipmentPiece(equipment));
}

std::int32_t SharedCharacterUtility::CalcAttackPowerByEquipment(
    const KorvoFunctionApp::EquipmentData& equipment) {
    return CalcAttackPowerByEquipment(OwnedEquipmentPiece(equipment));
}

// Empty slots add 0, so the array may be partly filled. A piece with a missing master row throws
// and no partial sum is returned.
std::int32_t SharedCharacterUtility::CalcHpByEquipments(const EquipmentPiece (&pieces)[6]) {
    std::int32_t sum = 0;
    for (const EquipmentPiece& piece : pieces)
        sum = Add(sum, CalcHpByEquipment(piece));
    return sum;
}

std::int32_t SharedCharacterUtility::CalcAttackPowerByEquipments(const EquipmentPiece (&pieces)[6]) {
    std::int32_t sum = 0;
    for (const EquipmentPiece& piece : pieces)
        sum = Add(sum, CalcAttackPowerByEquipment(piece));
    return sum;
}

// For example, base 1000 and flat buffs of 100 make 1100. A personal 10% and a shared 5% add 110
// and 55, giving 1265. Treasures of 35 and equipment of 200 lead to 1500, a 10% equipment buff to
// 1650, and the assist bonus is added last. Moving a step changes what the percentages apply to,
// and with it the result.
std::int32_t SharedCharacterUtility::CalcCharacterBaseValue(
    CalcTarget calcTarget, std::int32_t characterId, std::int32_t characterLevel,
    const EquipmentPiece (&pieces)[6], const std::vector<BuffInfo>& charaBuffList,
    const std::vector<BuffInfo>& treasureBuffList, const std::vector<BuffInfo>& allCharaBuffList,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
    std::int32_t totalAssistCharacterTargetValue, bool isAI) {
    const BuffSkillEffectMode mode = EffectModeOf(calcTarget);
    // The kinds arrive by value so that the vector outlives the span made from it. The allChara
    // flag must be true only for the shared list, since it is what lets skills aimed at all
    // characters count.
    const auto apply = [&](std::int32_t value, BuffSkillGainType gain, std::vector<BuffKind> kinds,
                           bool allChara, const std::vector<BuffInfo>& list) {
        return SharedBuffSkillUtility::ApplyBuffValue(value, mode, gain, std::span<const BuffKind>(kinds),
                                                      kTimings, characterId, isAI, allChara, list);
    };
    std::int32_t v = calcTarget == CalcTarget::Hp ? CalcHpByCharacter(characterId, characterLevel)
                                                  : CalcAttackPowerByCharacter(characterId, characterLevel);
    // Flat buffs come first, so the percentages below raise them too. NFT rank buffs are left out
    // of this step and count only as percentages.
    v = Add(v, apply(v, BuffSkillGainType::ActualValue,
                     {BuffKind::CharacterLevelBuff, BuffKind::CharacterEvolutionBuff}, false, charaBuffList));
    // Entries of the kind AllCharacterBuff in the character's own list are not named here; they
    // count through the shared list below, which keeps them from being added twice.
    const std::int32_t personal = apply(
        v, BuffSkillGainType::Percent,
        {BuffKind::CharacterLevelBuff, BuffKind::CharacterEvolutionBuff, BuffKind::CharacterNftRankBuff},
        false, charaBuffList);
    const std::int32_t all =
        apply(v, BuffSkillGainType::Percent, {BuffKind::AllCharacterBuff}, true, allCharaBuffList);
    // Both percentages were taken from the same value, so they add up and do not multiply: 10% and
    // 5% of 1100 give 165, where one after the other would give 170.5.
    v = Add(Add(v, personal), all);
    // Treasure amounts are flat and come after the personal percentages, so only the equipment
    // percentage below raises them.
    v = Add(v, apply(v, BuffSkillGainType::ActualValue, {BuffKind::TreasureBuff}, false, treasureBuffList));
    v = Add(v,
            calcTarget == CalcTarget::Hp ? CalcHpByEquipments(pieces) : CalcAttackPowerByEquipments(pieces));
    // Applies to the whole value so far, character and treasures included, not just to the
    // equipment's share.
    v = Add(v, apply(v, BuffSkillGainType::Percent, {BuffKind::EquipmentRarityBuff}, false, charaBuffList));
    // Added last, so none of the character's own percentages raise the assists' share.
    return Add(v, CalcAssistCharacterTargetBonusValue(calcTarget, characterId, isAI, assistCharacterList,
                                                      totalAssistCharacterTargetValue));
}

// Finds the stretch between two level rows that holds the assist's level, and sums the growth of
// the stretches already completed. The growth column follows calcTarget, so a segment made for HP
// cannot be used for attack.
AssistLevelSegment SharedCharacterUtility::GetAssistCharacterLevelStatusAndMinLevel(
    const AssistCharacterInfo& assistCharacterInfo, CalcTarget calcTarget) {
    const auto& assists = SharedUtility::GetMasterAssistCharacters();
    const auto assist = std::find_if(assists.begin(), assists.end(),
                                     [&](const auto& row) { return row.id == assistCharacterInfo.Id; });
    if (assist == assists.end()) return {};
    // Sorts pointers, which leaves the master list untouched while the loop below can rely on
    // rising levels.
    std::vector<const KorvoMasterData::MasterAssistCharacterLevelStatus*> ordered;
    for (const auto& row : SharedUtility::GetMasterAssistCharacterLevelStatuses())
        if (row.type == assist->level_status_type) ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->level < b->level; });
    AssistLevelSegment segment;
    for (const auto* row : ordered) {
        // With rows at levels 10, 20 and 30 and an assist at level 15, row 10 is completed and
        // adds its growth, row 20 becomes the segment and row 30 is ignored. At exactly level 20,
        // row 20 is still the segment, and ByAssist then returns its end value.
        if (row->level < assistCharacterInfo.Level) {
            segment.startLevel = std::max(segment.startLevel, row->level);
            segment.lowerGrowth =
                Add(segment.lowerGrowth, calcTarget == CalcTarget::Hp ? row->max_hp : row->max_attack);
        } else if (segment.row == nullptr) {
            segment.row = row;
        }
    }
    if (segment.row == nullptr) return {nullptr, segment.startLevel, segment.lowerGrowth};
    return segment;
}

// Passes the HP target together with the HP column; the two must be changed together, as in the
// attack version below.
std::int32_t SharedCharacterUtility::CalcHpByAssistCharacterInfo(
    const AssistCharacterInfo& assistCharacterInfo) {
    return ByAssist(assistCharacterInfo, CalcTarget::Hp, [](const auto& row) { return row.hp; });
}

std::int32_t SharedCharacterUtility::CalcAttackByAssistCharacterInfo(
    const AssistCharacterInfo& assistCharacterInfo) {
    return ByAssist(assistCharacterInfo, CalcTarget::AttackPower, [](const auto& row) { return row.attack; });
}

std::int32_t SharedCharacterUtility::CalcHpByAssisstCharacterInfoList(
    const std::vector<AssistCharacterInfo>& assistCharacterInfoList) {
    std::int32_t sum = 0;
    // Id 0 marks an empty assist slot. Each assist is rounded up by itself before it is added.
    for (const AssistCharacterInfo& info : assistCharacterInfoList)
        if (info.Id != 0) sum = Add(sum, CalcHpByAssistCharacterInfo(info));
    return sum;
}

std::int32_t SharedCharacterUtility::CalcAttackByAssisstCharacterInfoList(
    const std::vector<AssistCharacterInfo>& assistCharacterInfoList) {
    std::int32_t sum = 0;
    for (const AssistCharacterInfo& info : assistCharacterInfoList)
        if (info.Id != 0) sum = Add(sum, CalcAttackByAssistCharacterInfo(info));
    return sum;
}

// The chosen assists count in full plus their own percentage buffs, and the rest of the given
// total counts for 2%. With a total of 10040, chosen assists worth 3000 and a 10% buff, the result
// is 3300 plus 2% of 7040, which is 140.8 and is cut to 140, so 3440.
std::int32_t SharedCharacterUtility::CalcAssistCharacterTargetBonusValue(
    CalcTarget calcTarget, std::int32_t characterId, bool isAI,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
    std::int32_t totalAssistCharacterTargetValue) {
    std::int32_t a = 0;
    std::int32_t total = totalAssistCharacterTargetValue;
    // Without chosen assists nothing is taken out, and the whole total counts for 2%.
    if (assistCharacterList && !assistCharacterList->empty()) {
        const std::vector<BuffInfo> buffs =
            SharedBuffSkillUtility::GetBuffSkillListByAssitCharacterInfoList(assistCharacterList);
        a = calcTarget == CalcTarget::AttackPower ? CalcAttackByAssisstCharacterInfoList(*assistCharacterList)
                                                  : CalcHpByAssisstCharacterInfoList(*assistCharacterList);
        // Must run before the buffs raise a, as the total is made of unbuffed values. The lower
        // bound of 0 covers a total that is smaller than the chosen assists, so that the bonus is
        // never turned into a deduction.
        total = std::max<std::int32_t>(0, Sub(total, a));
        const BuffKind kinds[] = {BuffKind::AssistBuff};
        a = Add(a, SharedBuffSkillUtility::ApplyBuffValue(
                       a, EffectModeOf(calcTarget), BuffSkillGainType::Percent,
                       std::span<const BuffKind>(kinds), kTimings, characterId, isAI, false, buffs));
    }
    // The cast cuts off the fraction here, while buff amounts are rounded up.
    return Add(a, ToInt32(static_cast<float>(total) * 0.02f));
}

// Each share is rounded down separately: attack 1002 gives 400 from 400.8 and HP 5005 gives 500
// from 500.5, together 900, although the unrounded sum would be 901.3. The resonance share is
// added unscaled.
std::int32_t SharedCharacterUtility::GetCharacterBattlePower(std::int32_t attack, std::int32_t hp,
                                                             std::int32_t resonanceEquipmentBattlePower) {
    return Add(Add(resonanceEquipmentBattlePower, ToInt32(std::floor(static_cast<float>(attack) * 0.4f))),
               ToInt32(std::floor(static_cast<float>(hp) * 0.1f)));
}

// Uses the base columns of the row alone, without level growth, buffs or equipment.
std::int32_t SharedCharacterUtility::GetMasterCharacterBattlePower(
    const KorvoMasterData::MasterCharacter& masterCharacter) {
    return GetCharacterBattlePower(masterCharacter.attack, masterCharacter.hp, 0);
}

std::int32_t SharedCharacterUtility::CalcCharacterBaseValue(
    CalcTarget calcTarget, const KorvoFunctionApp::CharacterData& characterData,
    const KorvoFunctionApp::CharaEquip* charaEquip, const std::vector<BuffInfo>& charaBuffList,
    const std::vector<BuffInfo>& treasureBuffList, const std::vector<BuffInfo>& allCharaBuffList,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
    std::int32_t totalAssistCharacterTargetValue, bool isAI) {
    EquipmentPiece pieces[6];
    // The equipped pieces are looked up in SharedUtility's equipment list, which this overload
    // reads by itself; the caller supplies only the record of what is worn.
    OwnedEquipmentPieces(charaEquip, SharedUtility::GetEquipmentListData(), pieces);
    return CalcCharacterBaseValue(calcTarget, characterData.characterId, characterData.level, pieces,
                                  charaBuffList, treasureBuffList, allCharaBuffList, assistCharacterList,
                                  totalAssistCharacterTargetValue, isAI);
}

// Plain sum of character and equipment; buffs, treasures and assists are not part of it, so it can
// be lower than the attack from CalcCharacterBaseValue.
std::int32_t SharedCharacterUtility::CalcCharacterAttackPower(std::int32_t characterId,
                                                              std::int32_t characterLevel,
                                                              const EquipmentPiece (&pieces)[6]) {
    return Add(CalcAttackPowerByCharacter(characterId, characterLevel), CalcAttackPowerByEquipments(pieces));
}

CharacterParameters SharedCharacterUtility::GetCharacterParameters(
    const KorvoFunctionApp::CharacterData& characterData, const KorvoFunctionApp::CharaEquip* charaEquip,
    const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
    const std::vector<KorvoFunctionApp::CharacterData>* allCharacterDataList,
    const std::vector<KorvoFunctionApp::PlayerTreasureInfo>* treasureList,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
    std::int32_t totalAssistCharacterHp, std::int32_t totalAssistCharacterAttack,
    const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList) {
    // The equipment list serves two purposes: here it resolves worn and resonance items for the
    // buffs, and later the resonance battle power.
    const std::vector<BuffInfo> charaBuffList = SharedBuffSkillUtility::GetBuffInfoListByDeck(
        characterData, charaEquip, charaEquipResonance, equipDataList);
    const std::vector<BuffInfo> treasureBuffList = TreasureBuffList(treasureList);
    const std::vector<BuffInfo> allCharaBuffList = AllCharacterBuffList(allCharacterDataList, equipDataList);
    return GetCharacterParametersByBuffLists(
        characterData, charaEquip, charaEquipResonance, charaBuffList, treasureBuffList, allCharaBuffList,
        assistCharacterList, totalAssistCharacterHp, totalAssistCharacterAttack, equipDataList);
}

// Takes finished buff lists so that a caller with many characters can build the shared ones once.
// charaBuffList must belong to the same character and equipment as the other arguments, as nothing
// here checks it.
CharacterParameters SharedCharacterUtility::GetCharacterParametersByBuffLists(
    const KorvoFunctionApp::CharacterData& characterData, const KorvoFunctionApp::CharaEquip* charaEquip,
    const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
    const std::vector<BuffInfo>& charaBuffList, const std::vector<BuffInfo>& treasureBuffList,
    const std::vector<BuffInfo>& allCharaBuffList,
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterList,
    std::int32_t totalAssistCharacterHp, std::int32_t totalAssistCharacterAttack,
    const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList) {
    CharacterParameters parameters;
    // HP and attack use the same lists but each needs its own assist total; swapping the totals
    // would compile and give wrong figures.
    parameters.Hp =
        CalcCharacterBaseValue(CalcTarget::Hp, characterData, charaEquip, charaBuffList, treasureBuffList,
                               allCharaBuffList, assistCharacterList, totalAssistCharacterHp, false);
    parameters.Attack = CalcCharacterBaseValue(CalcTarget::AttackPower, characterData, charaEquip,
                                               charaBuffList, treasureBuffList, allCharaBuffList,
                                               assistCharacterList, totalAssistCharacterAttack, false);
    // Has to come after the two steps above, since it reads the finished attack and HP.
    parameters.BattlePower =
        GetCharacterBattlePower(parameters.Attack, parameters.Hp,
                                GetResonanceEquipmentsBattlePower(charaEquipResonance, equipDataList));
    return parameters;
}

CharacterParameters SharedCharacterUtility::GetCharacterParameters(
    const KorvoFunctionApp::ResDeckData* deckData, const KorvoFunctionApp::CharacterData& charaData,
    const KorvoFunctionApp::CharaEquip* charaEquip,
    const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance) {
    const KorvoFunctionApp::CharacterListData* roster = SharedUtility::GetCharacterListData();
    // Without a deck the list is present but empty, which the bonus calculation treats the same as
    // an absent one.
    const std::optional<std::vector<AssistCharacterInfo>> assists =
        deckData ? SharedUtility::GetAssistCharacterInfoListByDataList(deckData->deckAssistChara)
                 : std::vector<AssistCharacterInfo>{};
    // These totals also serve as the pool for the 2% share; the deck's assists are taken out again
    // in CalcAssistCharacterTargetBonusValue.
    const AssistTotals totals = CalcTotalAssistCharacterHpAndAttack();
    // A missing roster, or one without characters, is passed as null and so gives no shared buffs.
    return GetCharacterParameters(charaData, charaEquip, charaEquipResonance,
                                  roster && roster->characters ? &*roster->characters : nullptr,
                                  SharedUtility::GetTreasureInfos(), assists, totals.Hp, totals.Attack,
                                  SharedUtility::GetEquipmentListData());
}

std::int32_t SharedCharacterUtility::GetResonanceEquipmentsBattlePower(
    const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance,
    const std::vector<KorvoFunctionApp::EquipmentData>* equipDataList) {
    if (charaEquipResonance == nullptr || equipDataList == nullptr) return 0;
    const std::vector<std::string> ids =
        SharedBuffSkillUtility::GetEquipmentResonanceAllSlotItemList(charaEquipResonance);
    const auto& equipments = SharedUtility::GetMasterEquipment();
    std::int32_t sum = 0;
    for (const KorvoFunctionApp::EquipmentData& item : *equipDataList) {
        // Starts from the owned items, so a slot that names an item missing from the list adds
        // nothing.
        if (!item.itemInstanceId || std::find(ids.begin(), ids.end(), *item.itemInstanceId) == ids.end())
            continue;
        const auto equipment = std::find_if(equipments.begin(), equipments.end(),
                                            [&item](const auto& row) { return row.id == item.equipmentId; });
        // An item without a master row is passed over here, whereas the stat calculation throws
        // for an unknown equipment id.
        if (equipment == equipments.end()) continue;
        const std::int32_t rarity = item.status ? item.status->rarity : 0;
        // There is no early exit, so every row with this type and rarity is added.
        for (const auto& row : SharedUtility::GetMasterEquipmentResonanceBattlePower())
            if (row.equipment_type == equipment->equipment_type && row.rarity == rarity)
                sum = Add(sum, row.battle_power);
    }
    return sum;
}

AssistTotals SharedCharacterUtility::CalcTotalAssistCharacterHpAndAttack() {
    const std::vector<AssistCharacterInfo> assists = SharedUtility::GetAllAssistCharacterInfoList();
    // Both sums come from one snapshot of the assists, so the HP and attack totals describe the
    // same set.
    return {CalcHpByAssisstCharacterInfoList(assists), CalcAttackByAssisstCharacterInfoList(assists)};
}

// Sums the battle power of the open characters as if they wore nothing and had no assists chosen.
// Treasures, shared buffs and the 2% share of the assist totals still count for each of them.
std::int32_t SharedCharacterUtility::CalcCharacterTotalBattlePower() {
    const KorvoFunctionApp::CharacterListData* roster = SharedUtility::GetCharacterListData();
    if (roster == nullptr || !roster->characters) return 0;
    const auto* treasures = SharedUtility::GetTreasureInfos();
    const auto* equipment = SharedUtility::GetEquipmentListData();
    const AssistTotals totals = CalcTotalAssistCharacterHpAndAttack();
    const std::optional<std::vector<AssistCharacterInfo>> noAssists = std::vector<AssistCharacterInfo>{};
    // The treasures' and the roster's lists are the same for every character: built once, where
    // the first released character needs them.
    std::optional<std::vector<BuffInfo>> treasureBuffList, allCharaBuffList;
    std::int32_t sum = 0;
    for (const KorvoFunctionApp::CharacterData& character : *roster->characters) {
        // A character that is not open adds no battle power of its own, but its shared buffs still
        // help the others, because the whole roster goes into the list below.
        if (!character.isOpen) continue;
        const std::vector<BuffInfo> charaBuffList =
            SharedBuffSkillUtility::GetBuffInfoListByDeck(character, nullptr, nullptr, equipment);
        // One test is enough for both lists, since they are always filled together. The second
        // holds the shared buffs of the entire roster, so building it for each character would
        // repeat a walk over all of them.
        if (!treasureBuffList) {
            treasureBuffList = TreasureBuffList(treasures);
            allCharaBuffList = AllCharacterBuffList(&*roster->characters, equipment);
        }
        sum = Add(sum, GetCharacterParametersByBuffLists(character, nullptr, nullptr, charaBuffList,
                                                         *treasureBuffList, *allCharaBuffList, noAssists,
                                                         totals.Hp, totals.Attack, equipment)
                           .BattlePower);
    }
    return sum;
}

CharacterParameters SharedCharacterUtility::GetAssistCharacterParameters(
    const KorvoFunctionApp::AssistCharacterData& assistData) {
    const AssistCharacterInfo info = SharedUtility::GetAssistCharacterInfoByData(assistData);
    // No battle power is worked out for an assist, so the first field is set to 0. HP and attack
    // are the assist's own, without its buffs.
    return {0, CalcHpByAssistCharacterInfo(info), CalcAttackByAssistCharacterInfo(info)};
}
