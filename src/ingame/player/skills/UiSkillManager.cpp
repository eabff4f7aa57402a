/*
 * Answers skill questions from two sources: three maps filled on construction, and the effect
 * table, which is searched again on each call. The maps point at the rows of the loaded master
 * data, so they are usable only while those rows stay in place. For effect queries the maximum
 * level from the skill map selects the level to search for, so both sources must describe the same
 * data.
 */
#include "ingame/player/skills/UiSkillManager.h"

#include "core/utility/EnumExtensions.h"
#include "core/utility/LineFeedUtility.h"
#include "ingame/player/skills/SkillMasterIndex.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/SkillTables.h"
#include "stats/StatErrors.h"

using KorvoMasterData::MasterSkill;
using KorvoMasterData::MasterSkillEffect;

namespace {

// Throws when the master data is not ready, whereas FirstMainEffect below treats a missing manager
// or table as having no effect.
const MasterDataManager& LoadedMaster() {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (master == nullptr || !master->IsStable()) throw SkillMasterDataException("master data: not loaded");
    return *master;
}

// The first main effect of the kind at the level in table order, or null.
const MasterSkillEffect* FirstMainEffect(SkillDefs::Kind kind, int level) {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* effects = master ? master->GetSkillEffects() : nullptr;
    if (effects == nullptr) return nullptr;
    for (const MasterSkillEffect& effect : *effects)
        if (effect.SkillId() == kind && effect.is_sub_effect == 0 && effect.level == level) return &effect;
    return nullptr;
}

}  // namespace

UiSkillManager::UiSkillManager() {
    SetupMasterData();
}

void UiSkillManager::SetupMasterData() {
    // A null skill table is not refused: the three maps simply become empty.
    const auto* rows = LoadedMaster().GetSkills();
    SkillRows skills;
    SkillRows evolutions;
    SkillRows supports;
    if (rows != nullptr) {
        for (const MasterSkill& row : *rows) {
            // For a repeated kind emplace keeps the first row and ignores later ones.
            skills.emplace(row.Kind(), &row);
            if (row.HasEvolvedSkill()) {
                // The key is the evolved form, so a failed insert means an earlier row already
                // leads to it, and the iterator gives that row for the message.
                const auto [at, added] = evolutions.emplace(row.EvolvedSkillKind(), &row);
                if (!added)
                    throw SkillMasterDataException("master_skills: rows " + std::to_string(at->second->id) +
                                                   " and " + std::to_string(row.id) + " both evolve into " +
                                                   NameOf(row.EvolvedSkillKind()));
            }
            if (row.IsSupporting()) supports.emplace(row.Kind(), &row);
        }
    }
    // The members are replaced only after all rows have passed, so a throw in the loop leaves the
    // old maps intact.
    masterDataSkillDictionary = std::move(skills);
    evolutionarySkillDictionary = std::move(evolutions);
    supportSkillDictionary = std::move(supports);
}

SkillDefs::Kind UiSkillManager::GetEvoloveSkill(SkillDefs::Kind kind) const {
    const auto found = masterDataSkillDictionary.find(kind);
    if (found == masterDataSkillDictionary.end())
        throw MasterRowMissingException("master_skills", "kind " + NameOf(kind));
    return found->second->HasEvolvedSkill() ? found->second->EvolvedSkillKind() : kind;
}

int UiSkillManager::GetSkillMaxLevel(SkillDefs::Kind kind) const {
    const auto found = masterDataSkillDictionary.find(kind);
    // The fallback of 1 makes the effect queries search level 1 for a kind without a row.
    return found == masterDataSkillDictionary.end() ? 1 : found->second->max_level;
}

std::string UiSkillManager::GetSkillFullDescription(SkillDefs::Kind kind, bool useMaxLevel) const {
    const MasterSkillEffect* effect = FirstMainEffect(kind, useMaxLevel ? GetSkillMaxLevel(kind) : 1);
    return effect ? LineFeedUtility::ReplaceLf(effect->full_description) : std::string();
}

ElementDefs::Type UiSkillManager::GetSkillElementType(SkillDefs::Kind kind) const {
    const MasterSkillEffect* effect = FirstMainEffect(kind, GetSkillMaxLevel(kind));
    return effect ? effect->ElementType() : ElementDefs::Type::None;
}
