/*
 * Chooses which skills to offer at level-up and which roulette entry wins. The slot lotteries try
 * a preferred group first and fall back to broader ones, ending in an even pick among the
 * candidates. Helpers collect matching kinds in shared static lists, and Pick draws from them
 * before the next helper clears them. Random numbers come through Draws, so an installed source
 * controls the outcomes. The roulette returns a list index instead of a kind and takes its rows
 * and attack chance from SkillManager.
 */
#include "ingame/player/skills/SkillLotUtility.h"

#include <algorithm>

#include "core/errors/StandardErrors.h"
#include "engine/math/Random.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/SkillTables.h"

using KorvoMasterData::MasterSkill;
using Kind = Skill::Kind;

namespace {

// Adapts the engine's global random generator to the draw interface and holds no state of its own.
class EngineDraws : public ISkillLotDraws {
  public:
    int Range(int minInclusive, int maxExclusive) override {
        return engine::Random::Range(minInclusive, maxExclusive);
    }
    float Range01() override { return engine::Random::Range(0.0f, 1.0f); }
};

bool Contains(SkillLotUtility::Candidates kinds, Kind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// The function-local static is created on first use and lives until program exit, so callers may
// keep the pointer.
ISkillLotDraws* engine::InstalledDefault<ISkillLotDraws>::Get() {
    static EngineDraws draws;
    return &draws;
}

ISkillLotDraws& SkillLotUtility::Draws() {
    return *Installed<ISkillLotDraws>::Get();
}

// Level 4 is Low, 5 and 9 are Middle, and 10 is High.
SkillLotUtility::LevelCategory SkillLotUtility::GetLevelCategory(int level) {
    if (level < 5) return LevelCategory::Low;
    if (level <= 9) return LevelCategory::Middle;
    return LevelCategory::High;
}

// The chance is the same at all levels, so the argument is ignored.
int SkillLotUtility::GetHitPercentForAttackSkillSlot(int) {
    return 30;
}

// The draw is 0 to 99, so 30 wins on 0 to 29. A value of 0 or less never wins, and 100 or more
// always does.
bool SkillLotUtility::Lot(int hitPercent) {
    return Draws().Range(0, 100) < hitPercent;
}

// Gives each entry equal weight, so a kind listed twice is twice as likely. An empty list returns
// None without using up a random number.
Kind SkillLotUtility::Pick(Candidates list) {
    if (list.empty()) return Kind::None;
    return list[static_cast<std::size_t>(Draws().Range(0, static_cast<int>(list.size())))];
}

Kind SkillLotUtility::OwnOrEvolutionCandidate(const PlayerSkills& playerSkills, Kind kind,
                                              Candidates candidates) {
    if (Contains(candidates, kind)) return kind;
    const MasterSkill& row = playerSkills.GetSkillData(kind);
    if (row.IsEvolvedAny()) return Kind::None;
    // A granted assist evolution settles the matter: if its form is not a candidate, the result is
    // None and the normal evolution is not tried.
    if (row.HasAssistEvolvedSkill() && playerSkills.GrantedAssistEvolution(row) != Kind::None)
        return Contains(candidates, row.AssistEvolvedSkillKind()) ? row.AssistEvolvedSkillKind() : Kind::None;
    if (row.HasEvolvedSkill() && Contains(candidates, row.EvolvedSkillKind())) return row.EvolvedSkillKind();
    return Kind::None;
}

Kind SkillLotUtility::LotForAttackSkillSlot(const PlayerSkills& playerSkills, int level,
                                            Candidates candidates) {
    if (candidates.empty()) return Kind::None;
    // A lost roll and a won roll that finds no owned match both continue with the growth-attack
    // pick below.
    if (Lot(GetHitPercentForAttackSkillSlot(level))) {
        const Kind own = PickupPossessedAttackSkill(playerSkills, candidates);
        if (own != Kind::None) return own;
    }
    const Kind growth = PickupAnyAttackSkill(playerSkills, candidates);
    if (growth != Kind::None) return growth;
    return Pick(candidates);
}

Kind SkillLotUtility::PickupPossessedAttackSkill(const PlayerSkills& playerSkills, Candidates candidates) {
    workingSkillList.clear();
    for (const auto& [kind, level] : playerSkills.GetAttackSkills()) {
        const Kind found = OwnOrEvolutionCandidate(playerSkills, kind, candidates);
        // Two owned skills that lead to the same candidate add it twice, which raises its weight
        // in the pick.
        if (found != Kind::None) workingSkillList.push_back(found);
    }
    return Pick(workingSkillList);
}

Kind SkillLotUtility::PickupAnyAttackSkill(const PlayerSkills& playerSkills, Candidates candidates) {
    workingSkillList.clear();
    for (Kind kind : candidates)
        if (playerSkills.GetSkillData(kind).IsGrowthAttacking()) workingSkillList.push_back(kind);
    return Pick(workingSkillList);
}

Kind SkillLotUtility::LotForNeededEvolutionSkillSlot(const PlayerSkills& playerSkills, int level,
                                                     Candidates candidates) {
    // Below level 10 the short circuit avoids the draw. At level 10 the chance is 50 %, and from
    // level 20 on it is 100 % or more, so the roll always succeeds.
    if (level < 10 || !Lot(level * 5)) return LotForCommonSkillSlot(playerSkills, level, candidates);
    const std::vector<Kind> attack = playerSkills.OrderedAttackSkillKinds();
    // One evolved attack skill is enough to end the search for further evolutions in this slot.
    for (Kind kind : attack)
        if (playerSkills.GetSkillData(kind).IsEvolvedAny())
            return LotForCommonSkillSlot(playerSkills, level, candidates);

    std::vector<Kind> completed;
    // Collects attack skills whose required support skill is already owned, meaning its level is
    // above 0.
    for (Kind kind : attack) {
        const MasterSkill& row = playerSkills.GetSkillData(kind);
        if (row.HasNeededEvolvedSkill() && playerSkills.GetSkillLevel(row.NeededEvolutionSkillKind()) > 0)
            completed.push_back(kind);
    }
    if (completed.empty()) {
        std::vector<Kind> needed;
        for (Kind kind : attack) {
            const MasterSkill& row = playerSkills.GetSkillData(kind);
            const Kind support = row.NeededEvolutionSkillKind();
            // Several attack skills may need the same support skill. The search keeps it once, so
            // sharing does not raise its chance.
            if (row.HasNeededEvolvedSkill() && Contains(candidates, support) &&
                std::find(needed.begin(), needed.end(), support) == needed.end())
                needed.push_back(support);
        }
        if (needed.empty()) return LotForCommonSkillSlot(playerSkills, level, candidates);
        return Pick(needed);
    }
    workingEvolvableSkillList.clear();
    for (Kind kind : completed) {
        const Kind found = OwnOrEvolutionCandidate(playerSkills, kind, candidates);
        if (found != Kind::None) workingEvolvableSkillList.push_back(found);
    }
    // A completed pair may still have no offer among the candidates. Supports needed by other
    // attack skills are not considered then, and the common lot decides.
    if (workingEvolvableSkillList.empty()) return LotForCommonSkillSlot(playerSkills, level, candidates);
    return Pick(workingEvolvableSkillList);
}

Kind SkillLotUtility::LotForCommonSkillSlot(const PlayerSkills& playerSkills, int level,
                                            Candidates candidates) {
    // At level 4 or below a growth attack is preferred. From level 5 on the pick goes straight to
    // all candidates.
    if (level <= 4) {
        const Kind growth = PickupAnyAttackSkill(playerSkills, candidates);
        if (growth != Kind::None) return growth;
    }
    return Pick(candidates);
}

int SkillLotUtility::LotSkillForSkillRoulette(Candidates list) {
    if (list.empty()) throw ArgumentException("LotSkillForSkillRoulette: the roulette list is empty");
    const SkillManager* manager = SkillManager::Instance();
    if (manager == nullptr)
        throw InvalidOperationException("LotSkillForSkillRoulette: no SkillManager in the battle");
    workingRouletteSkillIndexList.clear();
    std::vector<int> attack;
    std::vector<int> support;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        const MasterSkill& row = manager->GetSkillData(list[static_cast<std::size_t>(i)]);
        // The three tests are independent, so an evolved attack entry lands in both its lists.
        // Positions are stored because the caller needs the winning entry, even when a kind occurs
        // twice.
        if (row.IsEvolvedAny()) workingRouletteSkillIndexList.push_back(i);
        if (row.IsMainOrSub()) attack.push_back(i);
        if (row.IsSupporting()) support.push_back(i);
    }
    auto pickIndex = [](const std::vector<int>& indices) {
        return indices[static_cast<std::size_t>(Draws().Range(0, static_cast<int>(indices.size())))];
    };
    if (!workingRouletteSkillIndexList.empty()) return pickIndex(workingRouletteSkillIndexList);
    // With one side empty the chance has nothing to choose between, so the draw covers the whole
    // list, including entries in neither group.
    if (attack.empty() || support.empty()) return Draws().Range(0, static_cast<int>(list.size()));
    const float r = Draws().Range01();
    // With a chance of 0.7, a draw of 0.5 picks from the attack entries and 0.9 from the support
    // entries. A chance of 1 always picks attack.
    return pickIndex(r <= manager->SkillRouletteAttackSkillChance ? attack : support);
}
