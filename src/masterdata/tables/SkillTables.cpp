/*
 * Links skill and skill-effect rows to the rows they refer to, once the tables are loaded.
 * MasterSkill::Initialize turns the evolution columns into row pointers and finds the row that
 * evolves into this one. MasterSkillEffect::Initialize resolves the sub-effects, parses the
 * versatile text and works out which table the effect's skill_id belongs to. The links are plain
 * pointers into lists owned elsewhere, so those lists must outlive the rows and must not move
 * their elements. The static type checks need no initialization.
 */
#include "masterdata/tables/SkillTables.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/errors/StandardErrors.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/DropTables.h"
#include "masterdata/tables/InGameConstantTables.h"

namespace KorvoMasterData {

namespace {

// Turns a broken reference into an exception that names the row and column, so bad data stops at
// load time and does not surface later as a null link. Callers filter out 0 first, since 0 means
// no link.
const MasterSkill* FindSkill(const MasterDictionary<SkillDefs::Kind, MasterSkill>& skillTable, int kind,
                             int from, const char* column) {
    const auto found = skillTable.find(static_cast<SkillDefs::Kind>(kind));
    if (found == skillTable.end())
        throw KeyNotFoundException("skill " + std::to_string(from) + ": " + column + " " +
                                   std::to_string(kind) + " is not an enabled skill");
    return found->second;
}

bool Is(SkillDefs::Type type, std::initializer_list<SkillDefs::Type> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

bool MasterSkill::IsNormalEvolivedSKill(SkillDefs::Type type) {
    return Is(type, {SkillDefs::Type::EvolvedEquipment, SkillDefs::Type::EvolvedAttack});
}

bool MasterSkill::IsAssistEvolivedSKill(SkillDefs::Type type) {
    return type == SkillDefs::Type::AssistEvolvedAttack;
}

bool MasterSkill::IsEvolvedAny(SkillDefs::Type type) {
    return IsNormalEvolivedSKill(type) || IsAssistEvolivedSKill(type);
}

// Accepts the same five types as IsMainOrSub but lists them itself, so a type added to one does
// not reach the other.
bool MasterSkill::IsGrowthAttackSkill(SkillDefs::Type type) {
    return Is(type, {SkillDefs::Type::Attack, SkillDefs::Type::Equipment, SkillDefs::Type::EvolvedEquipment,
                     SkillDefs::Type::EvolvedAttack, SkillDefs::Type::AssistEvolvedAttack});
}

bool MasterSkill::IsSupportSkill(SkillDefs::Type type) {
    return type == SkillDefs::Type::Support;
}

bool MasterSkill::IsEquipmentSkill(SkillDefs::Type type) {
    return Is(type, {SkillDefs::Type::Equipment, SkillDefs::Type::EvolvedEquipment});
}

// Covers the attack types with their normal and assist evolutions; the equipment types belong to
// IsEquipmentSkill, and the two sets do not overlap.
bool MasterSkill::IsSubSkill(SkillDefs::Type type) {
    return Is(type, {SkillDefs::Type::Attack, SkillDefs::Type::EvolvedAttack,
                     SkillDefs::Type::AssistEvolvedAttack});
}

bool MasterSkill::IsEquipmentBuffSkill(SkillDefs::Type type) {
    return type == SkillDefs::Type::EquipmentBuff;
}

bool MasterSkill::IsResonanceWeaponCartridge(SkillDefs::Type type) {
    return type == SkillDefs::Type::ResonanceCartridge;
}

bool MasterSkill::IsMainOrSub(SkillDefs::Type type) {
    return IsEquipmentSkill(type) || IsSubSkill(type);
}

void MasterSkill::Initialize(const MasterDictionary<SkillDefs::Kind, MasterSkill>& skillTable) {
    evolvedSkillMaster_ =
        evolove_skill_id != 0 ? FindSkill(skillTable, evolove_skill_id, id, "evolove_skill_id") : nullptr;
    neededEvolutionSkillMaster_ =
        evolution != 0 ? FindSkill(skillTable, evolution, id, "evolution") : nullptr;
    assistEvolvedSkillMaster_ = assist_evolove_skill_id != 0 ? FindSkill(skillTable, assist_evolove_skill_id,
                                                                         id, "assist_evolove_skill_id")
                                                             : nullptr;

    // The first row in table order: the lowest address, as the rows live in one list.
    rootMaster_ = nullptr;
    // Scans the whole index for each row, because the evolution columns point only forward, from a
    // skill to what it becomes.
    for (const auto& [kind, row] : skillTable) {
        if (row->evolove_skill_id != id && row->assist_evolove_skill_id != id) continue;
        // The index is ordered by its own rules, so the first hit need not be the first row of the
        // table. Comparing addresses restores table order, and std::less gives a defined order for
        // pointers where the built-in < may not.
        if (rootMaster_ == nullptr || std::less<const MasterSkill*>{}(row, rootMaster_)) rootMaster_ = row;
    }
}

void MasterSkillEffect::Initialize(
    const MasterDictionary<int, MasterSkillEffect>& effectsById, const MasterList<MasterSkill>& skills,
    const MasterList<MasterTapSkill>& tapSkills, const MasterList<MasterTapItem>& tapItems,
    const MasterList<MasterBuffSkillObject>& buffSkillObjects,
    const MasterList<MasterBurstAttack>& burstAttacks,
    const MasterGroups<int, MasterDropItemLottery>& masterDropItemLotteriesByLotteryId) {
    const MasterDataParamReaders::ColonParamsParser subIds(sub_effect_ids);
    // Cleared before the loop because the duplicate check searches this same vector; entries left
    // from an earlier call would be reported as named twice.
    subMastersById_.clear();
    for (int i = 0; i < subIds.Count; ++i) {
        const int subId = subIds.GetInt(i);
        const auto found = effectsById.find(subId);
        if (found == effectsById.end())
            throw KeyNotFoundException("skill effect " + std::to_string(id) + ": sub-effect " +
                                       std::to_string(subId) + " is not an enabled effect");
        // Sees just the entries added so far. With "12:15:12", ids 12 and 15 are added and the
        // third entry throws.
        if (FindSubMaster(subId) != nullptr)
            throw ArgumentException("skill effect " + std::to_string(id) + ": sub-effect " +
                                    std::to_string(subId) + " named twice: " + DuplicateKeyMessage());
        subMastersById_.emplace_back(subId, found->second);
    }

    // The reset matters when the text is empty, as no new parser then replaces an old one.
    versatileParams_.reset();
    if (!versatile_string_value.empty()) versatileParams_.emplace(versatile_string_value);

    // True when a row of the given table yields this effect's skill_id. idOf picks the column to
    // compare, since burst attacks carry the id in skill_id and the other tables in id.
    auto any = [this](const auto& rows, auto idOf) {
        return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return idOf(row) == skill_id; });
    };
    // A lottery row counts only if its kind is SkillEffectable; the kind is tested first, so
    // SkillKind is not read for other rows.
    auto isDropItem = [this](const MasterDropItemLottery* row) {
        return row->Kind() == DropItemObjectDefs::Kind::SkillEffectable &&
               static_cast<int>(row->SkillKind()) == skill_id;
    };

    // These defaults are also the final answer when no table holds the id: category Skill with
    // type None and no skill row.
    category_ = SkillCategory::Skill;
    skillType_ = SkillDefs::Type::None;
    skillMaster_ = nullptr;
    // The first matching table wins, so the order of the branches is part of the result. An id
    // found among both the tap skills and the skills becomes TapSkill, and its skill row stays
    // null.
    if (any(tapSkills, [](const MasterTapSkill& row) { return row.id; })) {
        category_ = SkillCategory::TapSkill;
    } else if (any(tapItems, [](const MasterTapItem& row) { return row.id; })) {
        category_ = SkillCategory::TapItem;
    } else if (any(buffSkillObjects, [](const MasterBuffSkillObject& row) { return row.id; })) {
        category_ = SkillCategory::BuffSkillObject;
    } else if (any(burstAttacks, [](const MasterBurstAttack& row) { return row.skill_id; })) {
        category_ = SkillCategory::BurstAttack;
    } else if (std::any_of(masterDropItemLotteriesByLotteryId.begin(),
                           masterDropItemLotteriesByLotteryId.end(), [&](const auto& group) {
                               // The lotteries are grouped by lottery id, which plays no part
                               // here, so each group is searched until one row matches.
                               return std::any_of(group.second.begin(), group.second.end(), isDropItem);
                           })) {
        category_ = SkillCategory::SkillEffectableDropItem;
    } else {
        const auto found = std::find_if(skills.begin(), skills.end(),
                                        [this](const MasterSkill& row) { return row.id == skill_id; });
        if (found != skills.end()) {
            // Points at the element inside the caller's list, not at a copy.
            skillMaster_ = &*found;
            skillType_ = found->SkillType();
        }
    }
}

// A linear search, as the vector keeps the order of sub_effect_ids. Initialize also calls it while
// the vector is still being filled.
const MasterSkillEffect* MasterSkillEffect::FindSubMaster(int effectId) const {
    for (const auto& [subId, row] : subMastersById_)
        if (subId == effectId) return row;
    return nullptr;
}

}  // namespace KorvoMasterData
