/*
 * Collects the buffs a character gains from master rows and owned records, and turns such a list
 * into one amount to add to a stat. The list builders walk a master table, keep the rows that
 * match an id and a level, rarity or rank, and tag each entry with a BuffKind. That tag decides
 * which later pass picks the entry up: ApplyBuffValue can filter by it, and
 * GetAllCharacterBuffList uses it to pull out the buffs that reach other characters.
 * GetBuffInfoListByDeck joins the separate builders into one list for a character.
 */
#include "stats/SharedBuffSkillUtility.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/TreasureRecords.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/TreasureTables.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"
#include "stats/NftUtility.h"
#include "stats/SharedUtility.h"
#include "stats/StatErrors.h"
#include "stats/StatMaster.h"

namespace {

using stats_detail::Master;

// Key text for an exception: 12 and 3 give "(12, 3)".
std::string PairKey(std::int32_t a, std::int32_t b) {
    return "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
}

// AllCharacterBuff for a buff skill that reaches other characters, else the source's own kind.
// A buff skill without its row is refused naming the source row.
BuffKind KindOrAllCharacter(std::int32_t buffSkillId, BuffKind ownKind, const char* sourceTable,
                            std::int32_t sourceRowId) {
    // IsAllCharaBuff knows only the skill id, so its exception cannot say which row asked for the
    // skill. It is caught here and thrown again with the same table and key plus the source row,
    // which is what one needs to find the bad reference in the master data.
    try {
        return SharedBuffSkillUtility::IsAllCharaBuff(buffSkillId) ? BuffKind::AllCharacterBuff : ownKind;
    } catch (const MasterRowMissingException& missing) {
        throw MasterRowMissingException(
            missing.Table(), missing.Key(),
            "named by " + std::string(sourceTable) + " row " + std::to_string(sourceRowId));
    }
}

// Moves the entries out of the second list, so a caller must not read that list afterwards. The
// deck builder passes temporaries only.
void Append(std::vector<BuffInfo>& list, std::vector<BuffInfo>&& more) {
    list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

void Add(std::vector<BuffInfo>& list, BuffKind kind, std::int32_t id, std::int32_t value1,
         std::int32_t value2, std::int32_t value3, std::int32_t condition) {
    // The kind is stored as a plain integer; readers of BuffInfo::Kind cast it back or compare it
    // with a cast enumerator.
    list.emplace_back(static_cast<std::int32_t>(kind), id, value1, value2, value3, condition);
}

// Appends the NFT buffs of the (id, value text) pairs of a character or assist row.
template <class Row, class KindOf>
void AddNftPairs(std::vector<BuffInfo>& list, const Row& row, std::int32_t nftRank, KindOf kindOf) {
    // Holds pointers to the row's texts, so the strings are not copied; the array lives only as
    // long as this call, during which the row stays alive.
    const std::pair<std::int32_t, const std::string*> pairs[] = {
        {row.nft_buff_skill_id1, &row.nft_buff_skill_value1},
        {row.nft_buff_skill_id2, &row.nft_buff_skill_value2}};
    for (const auto& [id, text] : pairs) {
        std::int32_t value = 0;
        // The value is parsed before kindOf runs. A pair with id 0 or without a value for this
        // rank is therefore dropped without looking up its buff skill, and a missing skill row can
        // throw only for a pair that really takes effect.
        if (id == 0 || !SharedBuffSkillUtility::TryParseNftCharacterBuffSkillValue(*text, nftRank, value))
            continue;
        Add(list, kindOf(id), id, value, 0, 0, 0);
    }
}

// Compares as integers because the skill row gives its timing as a number; a number that equals
// none of the listed timings just fails the test.
bool Contains(std::span<const BuffSkillCheckTiming> timings, int timing) {
    return std::any_of(timings.begin(), timings.end(),
                       [timing](BuffSkillCheckTiming t) { return static_cast<int>(t) == timing; });
}

}  // namespace

bool SharedBuffSkillUtility::IsSkillBuffTarget(const BuffInfo& buffInfo, std::int32_t characterId,
                                               std::int32_t classType, bool isAI, bool isAllChara) {
    // An entry without its skill row has no target to judge, so it reaches nobody.
    if (buffInfo.MasterBuffSkill == nullptr) return false;
    switch (buffInfo.MasterBuffSkill->Target()) {
        case BuffSkillTarget::EquipmnetCharacter:
            return true;
        // Depends on the list being applied, not on the character: the same skill counts when the
        // caller applies the all-character list and is ignored when it applies a character's own
        // list.
        case BuffSkillTarget::AllCharacter:
            return isAllChara;
        case BuffSkillTarget::AICharacter:
            return isAI;
        // Condition carries the class type here and a character id in the case below, so its
        // meaning follows from the skill's target. isAllChara plays no part in either case.
        case BuffSkillTarget::ClassType:
            return classType == buffInfo.Condition;
        case BuffSkillTarget::SpecifiedCharacterId:
            return characterId == buffInfo.Condition;
        default:
            return false;
    }
}

bool SharedBuffSkillUtility::IsAllCharaBuff(std::int32_t buffSkillId) {
    for (const KorvoMasterData::MasterBuffSkill& row : SharedUtility::GetMasterBuffSkill()) {
        if (row.id != buffSkillId) continue;
        // A class-type skill counts as well, since it can reach others of that class. Its entry
        // goes into the shared list, and IsSkillBuffTarget later picks the characters by comparing
        // their class with Condition.
        return row.Target() == BuffSkillTarget::AllCharacter || row.Target() == BuffSkillTarget::ClassType;
    }
    throw MasterRowMissingException("master_buff_skills", "id " + std::to_string(buffSkillId));
}

std::int32_t SharedBuffSkillUtility::ApplyBuffValue(
    std::int32_t value, BuffSkillEffectMode effectMode, BuffSkillGainType gainType,
    std::optional<std::span<const BuffKind>> kinds, std::span<const BuffSkillCheckTiming> timings,
    std::int32_t characterId, bool isAI, bool isAllCharaBuffList, const std::vector<BuffInfo>& buffInfoList) {
    // The class is needed only for skills aimed at a class type. With id 0 there is no character
    // to ask, so Common stands in and the table is not searched.
    std::int32_t classType = static_cast<std::int32_t>(ClassType::Common);
    if (characterId != 0) {
        const KorvoMasterData::MasterCharacter* character = Master().GetCharacter(characterId);
        if (character == nullptr)
            throw MasterRowMissingException("master_characters", "id " + std::to_string(characterId));
        classType = character->class_type;
    }
    // Summed modulo 2^64 so that no list can overflow into undefined behaviour; every realistic sum
    // fits and is exact.
    std::uint64_t sum = 0;
    for (const BuffInfo& buff : buffInfoList) {
        const KorvoMasterData::MasterBuffSkill* skill = buff.MasterBuffSkill;
        if (skill == nullptr) continue;
        // An absent filter and an empty one differ: without a value every kind passes, while an
        // empty span lets no entry through.
        if (kinds &&
            std::find(kinds->begin(), kinds->end(), static_cast<BuffKind>(buff.Kind)) == kinds->end())
            continue;
        // Since the gain type must match, one call never mixes percentages with flat amounts; a
        // caller that wants both calls twice and decides itself which value the percentages apply
        // to.
        if (skill->effect_mode != static_cast<int>(effectMode) || skill->EffectGainType() != gainType)
            continue;
        if (!Contains(timings, skill->check_timing)) continue;
        if (!IsSkillBuffTarget(buff, characterId, classType, isAI, isAllCharaBuffList)) continue;
        // Widened to 64 bits before multiplying, because value times effect easily leaves the
        // 32-bit range.
        const std::int64_t effect = buff.EffectValue();
        // A percentage is counted in ten-thousandths: value 1000 with effect 500 adds 500000,
        // which the division below turns into 50, or 5%. A flat amount is scaled up by 10000 so
        // that the same division gives it back unchanged. Any other gain type adds nothing.
        if (gainType == BuffSkillGainType::Percent)
            sum += static_cast<std::uint64_t>(static_cast<std::int64_t>(value) * effect);
        else if (gainType == BuffSkillGainType::ActualValue)
            sum += static_cast<std::uint64_t>(effect * 10000);
    }
    // Reading the sum as signed again restores negative totals, so effects that lower a stat work
    // too.
    const auto total = static_cast<std::int64_t>(sum);
    // Rounds up once, after all buffs are summed. Value 30 with two effects of 500 gives 15000 +
    // 15000 = 30000, so 3; rounding each buff by itself would give 2 + 2 = 4. Integer division
    // already cuts a negative total towards zero, which is upwards, so only a positive remainder
    // needs the extra 1: 678700 gives 68 and -678700 gives -67.
    const std::int64_t quotient = total / 10000 + (total % 10000 > 0 ? 1 : 0);
    return static_cast<std::int32_t>(quotient);
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffSkillListByCharacterLevel(std::int32_t id,
                                                                               std::int32_t level) {
    std::vector<BuffInfo> list;
    for (const KorvoMasterData::MasterCharacterLevelBuffSkill& row :
         SharedUtility::GetCharacterLevelBuffSkill()) {
        // Rows add up rather than replace each other: at level 20, rows for levels 10 and 20 both
        // count and one for level 30 does not.
        if (row.character_id != id || row.level > level) continue;
        // Level rows supply a single value, so the other two values and the condition are 0.
        Add(list,
            KindOrAllCharacter(row.buff_skill_id, BuffKind::CharacterLevelBuff,
                               "master_character_level_buff_skills", row.id),
            row.buff_skill_id, row.value, 0, 0, 0);
    }
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffSkillListByCharacterEvolution(std::int32_t id,
                                                                                   std::int32_t evolution) {
    std::vector<BuffInfo> list;
    for (const KorvoMasterData::MasterCharacterEvolutionBuffSkill& row :
         SharedUtility::GetCharacterEvolutionBuffSkill()) {
        // As with levels, each evolution step reached keeps giving its buffs after the next one is
        // reached.
        if (row.character_id != id || row.level > evolution) continue;
        // The first set is taken without a check for id 0, unlike the second, so a row here must
        // name an existing buff skill or KindOrAllCharacter throws. The two sets get their kinds
        // separately: one may go to all characters while the other stays personal.
        Add(list,
            KindOrAllCharacter(row.buff_skill_id, BuffKind::CharacterEvolutionBuff,
                               "master_character_evolution_buff_skills", row.id),
            row.buff_skill_id, row.buff_skill_value, row.buff_skill_value2, row.buff_skill_value3,
            row.buff_skill_condition);
        if (row.buff_skill_id2 != 0)
            Add(list,
                KindOrAllCharacter(row.buff_skill_id2, BuffKind::CharacterEvolutionBuff,
                                   "master_character_evolution_buff_skills", row.id),
                row.buff_skill_id2, row.buff_skill2_value, row.buff_skill2_value2, row.buff_skill2_value3,
                row.buff_skill2_condition);
    }
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffSkillListByEquipmentRarity(std::int32_t id,
                                                                                std::int32_t rarity) {
    std::vector<BuffInfo> list;
    for (const KorvoMasterData::MasterEquipmentRarityBuffSkill& row :
         SharedUtility::GetMasterEquipmentRarityBuffSkills()) {
        // Lower rarities stay in force: a piece of rarity 3 collects its rows for rarities 1, 2
        // and 3.
        if (row.equipment_id != id || row.rarity > rarity) continue;
        // The kind is fixed, whatever the skill's target is. Equipment buffs therefore never
        // become AllCharacterBuff entries and never enter the list that GetAllCharacterBuffList
        // makes.
        if (row.buff_skill_id != 0)
            Add(list, BuffKind::EquipmentRarityBuff, row.buff_skill_id, row.buff_skill_value,
                row.buff_skill_value2, row.buff_skill_value3, row.buff_skill_condition);
        if (row.buff_skill_id2 != 0)
            Add(list, BuffKind::EquipmentRarityBuff, row.buff_skill_id2, row.buff_skill2_value,
                row.buff_skill2_value2, row.buff_skill2_value3, row.buff_skill2_condition);
    }
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffSkillListByResonanceEquipmentRarity(
    std::span<const std::pair<std::int32_t, std::int32_t>> idAndRarityPairs) {
    // Distinct pairs in the order of their first appearance, each with its count.
    std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, int>> groups;
    // Grouping changes the order of the result but not the number of entries: (7, 2), (9, 1), (7,
    // 2) becomes (7, 2) twice and then (9, 1) once. The linear search keeps the order of first
    // appearance, which a sorted map would lose.
    for (const auto& pair : idAndRarityPairs) {
        // Drops empty slots, which arrive as id 0, and items whose rarity is unknown, which arrive
        // as rarity 0.
        if (pair.first <= 0 || pair.second <= 0) continue;
        const auto found = std::find_if(groups.begin(), groups.end(),
                                        [&pair](const auto& group) { return group.first == pair; });
        if (found != groups.end())
            ++found->second;
        else
            groups.push_back({pair, 1});
    }
    std::vector<BuffInfo> list;
    const auto& rows = SharedUtility::GetMasterEquipmentRarityBuffSkills();
    for (const auto& [pair, count] : groups) {
        // Each copy of an item gives its buffs again, so two equal items in resonance slots count
        // double.
        for (int copy = 0; copy < count; ++copy) {
            for (const KorvoMasterData::MasterEquipmentRarityBuffSkill& row : rows) {
                // Only the row of the exact rarity counts here, while the piece's own rarity buffs
                // add up over all rows at or below it.
                if (row.equipment_id != pair.first || row.rarity != pair.second) continue;
                if (row.resonance_buff_skill_id != 0)
                    Add(list, BuffKind::EquipmentRarityBuff, row.resonance_buff_skill_id,
                        row.resonance_buff_skill_value, row.resonance_buff_skill_value2,
                        row.resonance_buff_skill_value3, row.resonance_buff_skill_condition);
                if (row.resonance_buff_skill_id2 != 0)
                    Add(list, BuffKind::EquipmentRarityBuff, row.resonance_buff_skill_id2,
                        row.resonance_buff_skill2_value, row.resonance_buff_skill2_value2,
                        row.resonance_buff_skill2_value3, row.resonance_buff_skill2_condition);
            }
        }
    }
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffSkillListByNft(std::int32_t characterId,
                                                                    std::int32_t nftRank) {
    std::vector<BuffInfo> list;
    const KorvoMasterData::MasterCharacter* character = Master().GetCharacter(characterId);
    // An unknown character gives an empty list here, whereas ApplyBuffValue throws for one.
    if (character == nullptr) return list;
    // The character id is passed along as the source row's id, so an exception about a missing
    // skill names this character's row.
    AddNftPairs(list, *character, nftRank, [characterId](std::int32_t id) {
        return KindOrAllCharacter(id, BuffKind::CharacterNftRankBuff, "master_characters", characterId);
    });
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffSkillListByNftAssistCharacter(std::int32_t characterId,
                                                                                   std::int32_t nftRank) {
    std::vector<BuffInfo> list;
    for (const KorvoMasterData::MasterAssistCharacter& row : SharedUtility::GetMasterAssistCharacters()) {
        if (row.id != characterId) continue;
        // No lookup of the skill's target is made for an assist, so its row in the buff skill
        // table is not needed at this point.
        AddNftPairs(list, row, nftRank, [](std::int32_t) { return BuffKind::AssistBuff; });
        break;
    }
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffSkillListByAssitCharacterInfoList(
    const std::optional<std::vector<AssistCharacterInfo>>& assistCharacterInfoList) {
    std::vector<BuffInfo> list;
    if (!assistCharacterInfoList) return list;
    for (const AssistCharacterInfo& assist : *assistCharacterInfoList) {
        if (assist.Id == 0) continue;
        const auto* row =
            SharedUtility::GetMasterAssistCharacterEvolutionBuffSkill(assist.Id, assist.Awakened);
        // An assist without an evolution row for its awakening count is passed over; its NFT buffs
        // can still be added below.
        if (row == nullptr) continue;
        if (row->buff_skill_id != 0)
            Add(list, BuffKind::AssistBuff, row->buff_skill_id, row->buff_skill_value, row->buff_skill_value2,
                row->buff_skill_value3, row->buff_skill_condition);
        if (row->buff_skill_id2 != 0)
            Add(list, BuffKind::AssistBuff, row->buff_skill_id2, row->buff_skill2_value,
                row->buff_skill2_value2, row->buff_skill2_value3, row->buff_skill2_condition);
    }
    // A second loop, not a step of the first, so that all evolution buffs stand before the first
    // NFT buff. An assist with a rank below 1 adds nothing, because the value parser refuses such
    // a rank.
    for (const AssistCharacterInfo& assist : *assistCharacterInfoList) {
        std::vector<BuffInfo> nft = GetBuffSkillListByNftAssistCharacter(assist.Id, assist.NFTRank);
        list.insert(list.end(), nft.begin(), nft.end());
    }
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffSkillListByTreasure(
    const std::vector<KorvoFunctionApp::PlayerTreasureInfo>& treasureList) {
    std::vector<BuffInfo> list;
    const auto& rows = SharedUtility::GetMasterTreasureBuffSkills();
    for (const KorvoFunctionApp::PlayerTreasureInfo& treasure : treasureList) {
        // The rarity must match exactly, and the first matching row decides.
        const auto found = std::find_if(rows.begin(), rows.end(), [&treasure](const auto& row) {
            return row.equipment_id == treasure.treasureId && row.rarity == treasure.rarity;
        });
        if (found == rows.end())
            throw MasterRowMissingException(
                "master_treasure_buff_skills",
                "(equipment_id, rarity) " + PairKey(treasure.treasureId, treasure.rarity));
        // init_value + level_growth_value x (level - 1) in 32 bits, wrapping as two's complement.
        const std::uint32_t grown = static_cast<std::uint32_t>(found->init_value) +
                                    static_cast<std::uint32_t>(found->level_growth_value) *
                                        (static_cast<std::uint32_t>(treasure.level) - 1u);
        // With an initial value of 100 and a growth of 20, level 1 gives 100 and level 5 gives 100
        // + 20 x 4 = 180.
        Add(list, BuffKind::TreasureBuff, found->buff_skill_id, static_cast<std::int32_t>(grown), 0, 0,
            found->condition);
    }
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffInfoListByDeck(
    std::int32_t characterId, std::int32_t characterLevel, std::int32_t characterAwakened,
    const EquipmentPiece (&pieces)[6], std::span<const IdAndRarity> resonanceEquipmentIdAndRarityPairs,
    std::int32_t nftRank) {
    // ApplyBuffValue only sums, so the order of this list does not change its result; it matters
    // to code that reads or compares the entries themselves.
    std::vector<BuffInfo> list = GetBuffSkillListByCharacterLevel(characterId, characterLevel);
    Append(list, GetBuffSkillListByCharacterEvolution(characterId, characterAwakened));
    // Slot 0 must be the weapon, as the overloads below arrange it, because the resonance buffs
    // are added right after that slot even when it is empty.
    for (int slot = 0; slot < 6; ++slot) {
        if (pieces[slot].id != 0)
            Append(list, GetBuffSkillListByEquipmentRarity(pieces[slot].id, pieces[slot].rarity));
        // The resonance buffs stand between the weapon's and the armor's.
        if (slot == 0)
            Append(list, GetBuffSkillListByResonanceEquipmentRarity(resonanceEquipmentIdAndRarityPairs));
    }
    if (nftRank != 0) Append(list, GetBuffSkillListByNft(characterId, nftRank));
    return list;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffInfoListByDeck(
    const InitialPlayerParamNetworkObject& deckChara) {
    // The two zeros fill the fields that building a buff list does not read. These pieces would
    // therefore give wrong figures if used to work out the equipment's own HP or attack.
    const EquipmentPiece pieces[6] = {{deckChara.WeaponId, 0, deckChara.WeaponRarity, 0},
                                      {deckChara.ArmorId, 0, deckChara.ArmorRarity, 0},
                                      {deckChara.NecklaceId, 0, deckChara.NecklaceRarity, 0},
                                      {deckChara.EarringId, 0, deckChara.EarringRarity, 0},
                                      {deckChara.ArmId, 0, deckChara.ArmRarity, 0},
                                      {deckChara.BootId, 0, deckChara.BootRarity, 0}};
    // Empty slots are passed on as they are; the resonance builder drops ids and rarities that are
    // not above 0.
    std::vector<IdAndRarity> pairs;
    for (const auto& slot : deckChara.ResonanceEquipmentSlots())
        pairs.emplace_back(slot.Id, slot.Rarity);
    return GetBuffInfoListByDeck(deckChara.CharacterId, deckChara.CharacterLevel, deckChara.CharacterAwakend,
                                 pieces, pairs, deckChara.NftRank);
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetBuffInfoListByDeck(
    const KorvoFunctionApp::CharacterData& characterData, const KorvoFunctionApp::CharaEquip* charaEquip,
    const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance, const EquipmentList* equipDataList) {
    EquipmentPiece pieces[6];
    OwnedEquipmentPieces(charaEquip, equipDataList, pieces);
    // The pairs follow the order of the owned list, not of the slots, which decides the order of
    // the resonance buffs.
    const std::vector<IdAndRarity> pairs =
        GetEquipmentResonanceIdAndRarityPairs(equipDataList, charaEquipResonance);
    return GetBuffInfoListByDeck(characterData.characterId, characterData.level, characterData.awakened,
                                 pieces, pairs,
                                 static_cast<std::int32_t>(NftUtility::GetNftRank(characterData)));
}

std::vector<SharedBuffSkillUtility::IdAndRarity>
SharedBuffSkillUtility::GetEquipmentResonanceIdAndRarityPairs(
    const EquipmentList* equipDataList, const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance) {
    std::vector<IdAndRarity> pairs;
    if (equipDataList == nullptr || charaEquipResonance == nullptr) return pairs;
    // The resonance record names items by instance id, while the master tables know equipment ids,
    // so the owned list is needed to translate one into the other.
    const std::vector<std::string> ids = GetEquipmentResonanceAllSlotItemList(charaEquipResonance);
    for (const KorvoFunctionApp::EquipmentData& item : *equipDataList) {
        // Two owned copies of the same equipment have their own instance ids, so each one found in
        // a slot gives a pair of its own.
        if (!item.itemInstanceId || std::find(ids.begin(), ids.end(), *item.itemInstanceId) == ids.end())
            continue;
        // An item without a status gets rarity 0 and so yields no resonance buffs later.
        pairs.emplace_back(item.equipmentId, item.status ? item.status->rarity : 0);
    }
    return pairs;
}

std::vector<std::string> SharedBuffSkillUtility::GetEquipmentResonanceSlotItemList(
    const KorvoFunctionApp::ResonanceSlotData* slotData) {
    std::vector<std::string> ids;
    ids.reserve(3);
    if (slotData == nullptr) return ids;
    // Walks pointers to the optionals so that the strings are copied only when a slot is filled.
    for (const std::optional<std::string>* slot : {&slotData->slot1, &slotData->slot2, &slotData->slot3})
        if (*slot && !(*slot)->empty()) ids.push_back(**slot);
    return ids;
}

std::vector<std::string> SharedBuffSkillUtility::GetEquipmentResonanceAllSlotItemList(
    const KorvoFunctionApp::EquipmentResonanceData* charaEquipResonance) {
    std::vector<std::string> ids;
    if (charaEquipResonance == nullptr) return ids;
    const auto& r = *charaEquipResonance;
    // An absent slot record becomes a null pointer here, which the helper accepts and answers with
    // an empty list.
    for (const auto* slot : {&r.weapon, &r.arm, &r.necklace, &r.armor, &r.boots, &r.earrings}) {
        std::vector<std::string> more = GetEquipmentResonanceSlotItemList(slot->get());
        ids.insert(ids.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return ids;
}

std::vector<BuffInfo> SharedBuffSkillUtility::GetAllCharacterBuffList(
    const std::vector<KorvoFunctionApp::CharacterData>& characterDataList,
    const EquipmentList* equipDataList) {
    std::vector<BuffInfo> list;
    // No equipment or resonance record is passed, as their buffs never carry the AllCharacterBuff
    // kind. Every record in the list takes part, whether or not the character is open. The
    // temporary list lives until the inner loop ends, and the entries kept are copied out of it.
    for (const KorvoFunctionApp::CharacterData& character : characterDataList)
        for (BuffInfo& buff : GetBuffInfoListByDeck(character, nullptr, nullptr, equipDataList))
            if (buff.Kind == static_cast<std::int32_t>(BuffKind::AllCharacterBuff)) list.push_back(buff);
    return list;
}

bool SharedBuffSkillUtility::TryParseNftCharacterBuffSkillValue(std::string_view buffSkillValueString,
                                                                std::int32_t nftRank, std::int32_t& value) {
    // Set first, so that every false return leaves 0 in the result.
    value = 0;
    if (nftRank < 1) return false;
    std::int32_t index = nftRank - 1;
    std::size_t start = 0;
    // Skips one "/" for each rank below the wanted one. For "100/200/300" and rank 2, it skips one
    // slash and start becomes 4; rank 4 finds no third slash and fails.
    while (index > 0) {
        const std::size_t slash = buffSkillValueString.find('/', start);
        if (slash == std::string_view::npos) return false;
        start = slash + 1;
        --index;
    }
    // The last part has no slash after it; find then returns npos and the minimum falls back to
    // the length of the text.
    const std::size_t end = std::min(buffSkillValueString.find('/', start), buffSkillValueString.size());
    const std::string_view part = buffSkillValueString.substr(start, end - start);
    // A leading "+" is a signed decimal too; from_chars takes only "-".
    std::string_view digits = part;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Without this, "+-5" would lose its plus and be read as -5.
        if (!digits.empty() && digits.front() == '-') return false;
    }
    std::int32_t parsed = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    // The whole part must be used up, so "12a" fails. An empty part, a leading space and a number
    // beyond 32 bits fail too.
    if (ec != std::errc() || ptr != digits.data() + digits.size()) return false;
    value = parsed;
    return true;
}
