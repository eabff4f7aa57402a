/*
 * Turns the skill, effect and in-game buff tables into lookup maps, checking the rows as it goes.
 * The maps hold pointers to the table rows, not copies, so the tables must stay in place while an
 * index is used. Everything is gathered in a local index that is returned only at the end, so a
 * refusal leaves no half-filled result. Skills and main effects have to be indexed before the
 * level check, which compares the two.
 */
#include "ingame/player/skills/SkillMasterIndex.h"

#include "core/utility/EnumExtensions.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/SkillTables.h"

using namespace KorvoMasterData;

namespace {

// The static empty list, one per row type, lets a null table be returned by reference and looped
// over like any other.
template <class Row>
const MasterList<Row>& RowsOf(const MasterList<Row>* rows) {
    static const MasterList<Row> empty;
    return rows != nullptr ? *rows : empty;
}

std::string SkillAt(SkillDefs::Kind kind, int level) {
    return "skill " + NameOf(kind) + " level " + std::to_string(level);
}

[[noreturn]] void Refuse(const std::string& table, const std::string& what) {
    throw SkillMasterDataException(table + ": " + what);
}

}  // namespace

SkillMasterIndex SkillMasterIndex::Build(const SkillMasterRows& rows) {
    SkillMasterIndex index;
    const MasterList<MasterSkill>& skills = RowsOf(rows.skills);
    for (const MasterSkill& skill : skills) {
        if (!index.masterDataSkillDictionary.emplace(skill.Kind(), &skill).second)
            Refuse("master_skills", "skill " + NameOf(skill.Kind()) + " has two rows");
        // A max_level of 0 would otherwise slip through the level check below, whose loop would
        // not run at all.
        if (skill.max_level < 1)
            Refuse("master_skills", "skill " + NameOf(skill.Kind()) + " has max_level " +
                                        std::to_string(skill.max_level) + ", below 1");
        if (skill.HasNeededEvolvedSkill())
            index.evolveNeededSkillListDictionary[skill.NeededEvolutionSkillKind()].push_back(skill.Kind());
        // The size is read before the row is appended, so the first row gets position 0.
        index.skillSortingOrderOffSetMap.emplace(skill.Kind(), static_cast<int>(index.skillsInOrder.size()));
        index.skillsInOrder.push_back(&skill);
    }

    for (const MasterSkillEffect& effect : RowsOf(rows.effects)) {
        // Main and sub-effects share one id space, so this check comes before sub-effects are
        // skipped.
        if (!index.skillEffectMastersById.emplace(effect.id, &effect).second)
            Refuse("master_skill_effects", "effect id " + std::to_string(effect.id) + " repeated (" +
                                               SkillAt(effect.SkillId(), effect.level) + ")");
        // Sub-effects stay reachable by id only and may share kind and level with a main effect.
        if (effect.is_sub_effect == 1) continue;
        auto [at, added] =
            index.masterDataSkillEffectDictionary[effect.SkillId()].emplace(effect.level, &effect);
        if (!added)
            Refuse("master_skill_effects", SkillAt(effect.SkillId(), effect.level) +
                                               " has two main effects (" + std::to_string(at->second->id) +
                                               ", " + std::to_string(effect.id) + ")");
    }

    // Each level must be covered: with max_level 3 and main effects at levels 1 and 3, the build
    // is refused at level 2. Main effects above max_level are not refused and stay in the map.
    for (const MasterSkill* skill : index.skillsInOrder) {
        const auto levels = index.masterDataSkillEffectDictionary.find(skill->Kind());
        for (int level = 1; level <= skill->max_level; ++level) {
            const bool present =
                levels != index.masterDataSkillEffectDictionary.end() && levels->second.count(level);
            if (!present)
                Refuse("master_skill_effects", SkillAt(skill->Kind(), level) +
                                                   " has no main effect (max_level " +
                                                   std::to_string(skill->max_level) + ")");
            if (skill->IsSupporting())
                index.supportSkillEffactMasters.emplace(KindLevel(skill->Kind(), level),
                                                        levels->second.at(level));
        }
    }

    for (const MasterInGameBuff& buff : RowsOf(rows.inGameBuffs)) {
        if (!index.inGameBuffDictionary.emplace(buff.ID(), &buff).second)
            Refuse("master_in_game_buffs", "id " + std::to_string(buff.id) + " repeated");
        // Buff id 0 can be looked up as a buff but gets no effect-set list.
        if (buff.id == 0) continue;
        // The list is created before the search, so a buff without effect sets has an empty list
        // rather than no entry.
        std::vector<const MasterInGameBuffEffectSet*>& sets =
            index.inGameBuffEffectSetListDictionary[buff.id];
        for (const MasterInGameBuffEffectSet& set : RowsOf(rows.inGameBuffEffectSets))
            if (set.in_game_buff_id == buff.id) sets.push_back(&set);
    }
    for (const MasterInGameBuffEffectDetail& detail : RowsOf(rows.inGameBuffEffectDetails)) {
        if (!index.inGameBuffEffectDetailDictionary.emplace(detail.Kind(), &detail).second)
            Refuse("master_in_game_buff_effect_details", "id " + std::to_string(detail.id) + " repeated");
    }
    return index;
}
