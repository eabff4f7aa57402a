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

const MasterSkill* FindSkill(const MasterDictionary<Skill::Kind, MasterSkill>& skillTable, int kind, int from,
                             const char* column) {
    const auto found = skillTable.find(static_cast<Skill::Kind>(kind));
    if (found == skillTable.end())
        throw KeyNotFoundException("skill " + std::to_string(from) + ": " + column + " " +
                                   std::to_string(kind) + " is not an enabled skill");
    return found->second;
}

bool Is(Skill::Type type, std::initializer_list<Skill::Type> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

bool MasterSkill::IsNormalEvolivedSKill(Skill::Type type) {
    return Is(type, {Skill::Type::EvolvedEquipment, Skill::Type::EvolvedAttack});
}

bool MasterSkill::IsAssistEvolivedSKill(Skill::Type type) {
    return type == Skill::Type::AssistEvolvedAttack;
}

bool MasterSkill::IsEvolvedAny(Skill::Type type) {
    return IsNormalEvolivedSKill(type) || IsAssistEvolivedSKill(type);
}

bool MasterSkill::IsGrowthAttackSkill(Skill::Type type) {
    return Is(type, {Skill::Type::Attack, Skill::Type::Equipment, Skill::Type::EvolvedEquipment,
                     Skill::Type::EvolvedAttack, Skill::Type::AssistEvolvedAttack});
}

bool MasterSkill::IsSupportSkill(Skill::Type type) {
    return type == Skill::Type::Support;
}

bool MasterSkill::IsEquipmentSkill(Skill::Type type) {
    return Is(type, {Skill::Type::Equipment, Skill::Type::EvolvedEquipment});
}

bool MasterSkill::IsSubSkill(Skill::Type type) {
    return Is(type, {Skill::Type::Attack, Skill::Type::EvolvedAttack, Skill::Type::AssistEvolvedAttack});
}

bool MasterSkill::IsEquipmentBuffSkill(Skill::Type type) {
    return type == Skill::Type::EquipmentBuff;
}

bool MasterSkill::IsResonanceWeaponCartridge(Skill::Type type) {
    return type == Skill::Type::ResonanceCartridge;
}

bool MasterSkill::IsMainOrSub(Skill::Type type) {
    return IsEquipmentSkill(type) || IsSubSkill(type);
}

void MasterSkill::Initialize(const MasterDictionary<Skill::Kind, MasterSkill>& skillTable) {
    evolvedSkillMaster_ =
        evolove_skill_id != 0 ? FindSkill(skillTable, evolove_skill_id, id, "evolove_skill_id") : nullptr;
    neededEvolutionSkillMaster_ =
        evolution != 0 ? FindSkill(skillTable, evolution, id, "evolution") : nullptr;
    assistEvolvedSkillMaster_ = assist_evolove_skill_id != 0 ? FindSkill(skillTable, assist_evolove_skill_id,
                                                                         id, "assist_evolove_skill_id")
                                                             : nullptr;

    // The first row in table order: the lowest address, as the rows live in one list.
    rootMaster_ = nullptr;
    for (const auto& [kind, row] : skillTable) {
        if (row->evolove_skill_id != id && row->assist_evolove_skill_id != id) continue;
        if (rootMaster_ == nullptr || std::less<const MasterSkill*>{}(row, rootMaster_)) rootMaster_ = row;
    }
}

void MasterSkillEffect::Initialize(
    const MasterDictionary<int, MasterSkillEffect>& effectsById, const MasterList<MasterSkill>& skills,
    const MasterList<MasterTapSkill>& tapSkills, const MasterList<MasterTapItem>& tapItems,
    const MasterList<MasterBuffSkillObject>& buffSkillObjects,
    const MasterList<MasterBurstAttack>& burstAttacks,
    const MasterGroups<int, MasterDropItemLottery>& masterDropItemLotteriesByLotteryId) {
    const MasterDataManager::ColonParamsParser subIds(sub_effect_ids);
    subMastersById_.clear();
    for (int i = 0; i < subIds.Count; ++i) {
        const int subId = subIds.GetInt(i);
        const auto found = effectsById.find(subId);
        if (found == effectsById.end())
            throw KeyNotFoundException("skill effect " + std::to_string(id) + ": sub-effect " +
                                       std::to_string(subId) + " is not an enabled effect");
        if (FindSubMaster(subId) != nullptr)
            throw ArgumentException("skill effect " + std::to_string(id) + ": sub-effect " +
                                    std::to_string(subId) + " named twice: " + DuplicateKeyMessage());
        subMastersById_.emplace_back(subId, found->second);
    }

    versatileParams_.reset();
    if (!versatile_string_value.empty()) versatileParams_.emplace(versatile_string_value);

    auto any = [this](const auto& rows, auto idOf) {
        return std::any_of(rows.begin(), rows.end(), [&](const auto& row) { return idOf(row) == skill_id; });
    };
    auto isDropItem = [this](const MasterDropItemLottery* row) {
        return row->Kind() == DropItemObject::Kind::SkillEffectable &&
               static_cast<int>(row->SkillKind()) == skill_id;
    };

    category_ = SkillCategory::Skill;
    skillType_ = Skill::Type::None;
    skillMaster_ = nullptr;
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
                               return std::any_of(group.second.begin(), group.second.end(), isDropItem);
                           })) {
        category_ = SkillCategory::SkillEffectableDropItem;
    } else {
        const auto found = std::find_if(skills.begin(), skills.end(),
                                        [this](const MasterSkill& row) { return row.id == skill_id; });
        if (found != skills.end()) {
            skillMaster_ = &*found;
            skillType_ = found->SkillType();
        }
    }
}

const MasterSkillEffect* MasterSkillEffect::FindSubMaster(int effectId) const {
    for (const auto& [subId, row] : subMastersById_)
        if (subId == effectId) return row;
    return nullptr;
}

}  // namespace KorvoMasterData
