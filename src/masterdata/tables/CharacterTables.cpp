/*
 * Turns raw character columns into usable values: scaled integers become float rates, skill lists
 * become skill kinds, and a level is resolved to HP, attack or the materials of a step. Initialize
 * has to run before the two skill vectors are read, while the other methods work from the columns
 * directly. HpAtLevel and AttackAtLevel share one row lookup, and GetUseMaterial filters what
 * GetAllMaterial collects. Tables are passed in by the caller, except in Get, which goes through
 * the loaded MasterDataManager.
 */
#include "masterdata/tables/CharacterTables.h"

#include "masterdata/MasterDataManager.h"
#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

namespace {

std::vector<SkillDefs::Kind> SkillKinds(const std::string& text) {
    const MasterDataParamReaders::ColonParamsParser parser(text);
    std::vector<SkillDefs::Kind> kinds;
    kinds.reserve(static_cast<std::size_t>(parser.Count));
    for (int i = 0; i < parser.Count; ++i)
        kinds.push_back(static_cast<SkillDefs::Kind>(parser.GetInt(i)));
    return kinds;
}

}  // namespace

float MasterCharacter::MoveSpeed() const {
    // The column counts ten-thousandths, so 15000 reads as 1.5; the four rates below are scaled
    // the same way.
    return MasterDataParamReaders::GetFloatByInt10000(move_speed);
}

float MasterCharacter::ShotDamageReduceRate() const {
    return MasterDataParamReaders::GetFloatByInt10000(shot_damage_reduce_rate);
}

float MasterCharacter::DirectDamageReduceRate() const {
    return MasterDataParamReaders::GetFloatByInt10000(direct_damage_reduce_rate);
}

float MasterCharacter::InGameCriticalHitRate() const {
    return MasterDataParamReaders::GetFloatByInt10000(ingame_critical_hit_rate);
}

float MasterCharacter::BaseShieldDamageRate() const {
    return MasterDataParamReaders::GetFloatByInt10000(ingame_shiled_attack_rate);
}

const MasterCharacter* MasterCharacter::Get(int characterId) {
    const MasterDataManager* manager = MasterDataManager::Instance();
    return manager ? manager->GetCharacter(characterId) : nullptr;
}

void MasterCharacter::Initialize() {
    // Both lists are assigned whole, so a repeated call replaces them instead of appending.
    InGamePossibleAttackSkills = SkillKinds(ingame_use_skill_ids);
    InGamePossibleSupportSkills = SkillKinds(ingame_use_support_skill_ids);
}

int MasterCharacter::HpAtLevel(const MasterList<MasterCharacterLevelStatus>& statuses, int level) const {
    // The row's total is added once and not summed over lower levels: hp 100 with a total_hp of
    // 250 at this level gives 350.
    const MasterCharacterLevelStatus* status =
        MasterCharacterLevelStatus::Find(statuses, level_status_type, level);
    return hp + (status != nullptr ? status->total_hp : 0);
}

int MasterCharacter::AttackAtLevel(const MasterList<MasterCharacterLevelStatus>& statuses, int level) const {
    const MasterCharacterLevelStatus* status =
        MasterCharacterLevelStatus::Find(statuses, level_status_type, level);
    return attack + (status != nullptr ? status->total_attack : 0);
}

std::vector<const MasterCharacterLevelMaterial*> MasterCharacterLevel::GetAllMaterial(
    const MasterList<MasterCharacterLevelMaterial>& materials) const {
    std::vector<const MasterCharacterLevelMaterial*> step;
    // The result points at the elements of materials, so that list must outlive it.
    for (const MasterCharacterLevelMaterial& material : materials)
        if (material.level == id) step.push_back(&material);
    return step;
}

std::vector<const MasterCharacterLevelMaterial*> MasterCharacterLevel::GetUseMaterial(
    int characterId, const MasterDictionary<int, MasterCharacter>& charactersById,
    const MasterList<MasterCharacterLevelMaterial>& materials) const {
    const std::vector<const MasterCharacterLevelMaterial*> step = GetAllMaterial(materials);
    const auto found = charactersById.find(characterId);
    // An unknown id and a null entry both give an empty list, which looks the same as a step that
    // needs nothing from this character.
    if (found == charactersById.end() || found->second == nullptr) return {};
    const MasterCharacter& character = *found->second;

    // Three passes keep the groups in order: if the table lists a class row, an all row and an
    // element row that each match, the result is all, element, class. A row of some other
    // material_type is left out.
    std::vector<const MasterCharacterLevelMaterial*> used;
    for (const MasterCharacterLevelMaterial* material : step)
        if (material->material_type == MasterCharacterLevelMaterial::MaterialTypeAll)
            used.push_back(material);
    for (const MasterCharacterLevelMaterial* material : step)
        if (material->material_type == MasterCharacterLevelMaterial::MaterialTypeElement &&
            material->type_value == character.element)
            used.push_back(material);
    for (const MasterCharacterLevelMaterial* material : step)
        if (material->material_type == MasterCharacterLevelMaterial::MaterialTypeClass &&
            material->type_value == character.class_type)
            used.push_back(material);
    return used;
}

const MasterCharacterLevelStatus* MasterCharacterLevelStatus::Find(
    const MasterList<MasterCharacterLevelStatus>& statuses, int type, int level) {
    // The curves share one table, so a level alone does not identify a row; type has to match as
    // well.
    for (const MasterCharacterLevelStatus& status : statuses)
        if (status.type == type && status.level == level) return &status;
    return nullptr;
}

}  // namespace KorvoMasterData
