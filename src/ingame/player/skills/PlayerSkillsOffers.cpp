// PlayerSkills: the candidates, the offer of a level-up, its recommended skill and the roulette's
// candidates.
#include <algorithm>

#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillLotUtility.h"
#include "ingame/player/skills/SkillManager.h"
#include "masterdata/tables/SkillTables.h"

using KorvoMasterData::MasterSkill;
using Kind = Skill::Kind;
using Type = Skill::Type;

namespace {

bool HasKind(const std::vector<Kind>& kinds, Kind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

// Collects candidates in tempSkillKindsA, then lets IsPossibleLearnSkill decide on each. The
// weapon and its evolution are both entered untested: below its maximum the weapon passes and the
// evolution fails, at the maximum it is the other way round, provided the needed support skill is
// owned.
void PlayerSkills::ExtractObtainableSkills(std::vector<Kind>& result) {
    result.clear();
    tempSkillKindsA.clear();
    if (currentEquipmentSkillKind != Kind::None) {
        tempSkillKindsA.push_back(currentEquipmentSkillKind);
        const MasterSkill& weapon = GetSkillData(currentEquipmentSkillKind);
        const Kind assist = GrantedAssistEvolution(weapon);
        if (assist != Kind::None) {
            tempSkillKindsA.push_back(assist);
        } else if (weapon.HasEvolvedSkill()) {
            tempSkillKindsA.push_back(weapon.EvolvedSkillKind());
        }
    }
    for (const MasterSkill* row : Skills().GetSkillsInOrder()) {
        if (row->IsEquipment() || row->IsResonanceCartridge() || HasKind(tempSkillKindsA, row->Kind()))
            continue;
        tempSkillKindsA.push_back(row->Kind());
    }
    for (Kind kind : tempSkillKindsA)
        if (IsPossibleLearnSkill(kind)) result.push_back(kind);
}

// The slot count is fixed before drawing: three slots with two candidates give at most two offers.
// A draw that yields None leaves its slot out, so the offer can be shorter still.
void PlayerSkills::GetSelectSkillList(std::vector<Kind>& outputList, int numSkill, int level) {
    ExtractObtainableSkills(tempObtainableSkillList);
    outputList.clear();
    const int slots = std::min(numSkill, static_cast<int>(tempObtainableSkillList.size()));
    for (int slot = 0; slot < slots; ++slot) {
        Kind drawn = Kind::None;
        if (slot == 0) {
            // The forced evolution must already be among the candidates, so its usual conditions
            // still hold; otherwise the slot falls back to the normal draw.
            if (skillUpLimitMode == SkillUpLimitMode::ForceEquipmentEvolutionSkill) {
                const auto evolvedWeapon = std::find_if(
                    tempObtainableSkillList.begin(), tempObtainableSkillList.end(),
                    [this](Kind kind) { return GetSkillData(kind).SkillType() == Type::EvolvedEquipment; });
                if (evolvedWeapon != tempObtainableSkillList.end()) drawn = *evolvedWeapon;
            }
            if (drawn == Kind::None)
                drawn = SkillLotUtility::LotForAttackSkillSlot(*this, level, tempObtainableSkillList);
        } else if (slot == 1) {
            drawn = SkillLotUtility::LotForNeededEvolutionSkillSlot(*this, level, tempObtainableSkillList);
        } else {
            drawn = SkillLotUtility::LotForCommonSkillSlot(*this, level, tempObtainableSkillList);
        }
        if (drawn == Kind::None) continue;
        outputList.push_back(drawn);
        // Taking the drawn kind out is what keeps later slots from offering it again. The draw has
        // to return one of the candidates, since erase needs a valid position.
        tempObtainableSkillList.erase(
            std::find(tempObtainableSkillList.begin(), tempObtainableSkillList.end(), drawn));
    }
}

// Earlier rules win over the order of the offer: any weapon, then an attack skill not yet owned,
// then a support skill still missing for an evolution. An owned attack skill's next level or an
// already owned support skill is not recommended, and an offer of only those gives None.
Kind PlayerSkills::SearchImportantSkill(const std::vector<Kind>& skills) const {
    for (Kind kind : skills)
        if (GetSkillData(kind).IsEquipment()) return kind;
    for (Kind kind : skills)
        if (GetSkillData(kind).IsGrowthAttacking() && !HasAttackSkill(kind)) return kind;
    auto offeredAndNotOwned = [&](Kind support) {
        return support != Kind::None && HasKind(skills, support) && GetSkillLevel(support) == 0;
    };
    // The current weapon's support skill is tried first, wherever the weapon stands in the attack
    // list.
    if (currentEquipmentSkillKind != Kind::None) {
        const Kind support = GetSkillData(currentEquipmentSkillKind).NeededEvolutionSkillKind();
        if (offeredAndNotOwned(support)) return support;
    }
    for (const auto& [kind, level] : attackSkills) {
        const Kind support = GetSkillData(kind).NeededEvolutionSkillKind();
        if (offeredAndNotOwned(support)) return support;
    }
    return Kind::None;
}

void PlayerSkills::ExtractSkillRouletteList(std::vector<Kind>& result) const {
    result.clear();
    for (const auto& [kind, level] : attackSkills) {
        if (IsPossibleLearnSkill(kind)) {
            result.push_back(kind);
            continue;
        }
        // Reached only at maximum level. A granted assist evolution is the sole choice here,
        // because IsPossibleLearnSkill refuses the plain form while it is granted. A skill at 5 of
        // 5 whose needed support skill is not owned adds nothing.
        const MasterSkill& row = GetSkillData(kind);
        if (row.HasAssistEvolvedSkill() && GrantedAssistEvolution(row) != Kind::None) {
            if (IsPossibleLearnSkill(row.AssistEvolvedSkillKind()))
                result.push_back(row.AssistEvolvedSkillKind());
        } else if (row.HasEvolvedSkill() && IsPossibleLearnSkill(row.EvolvedSkillKind())) {
            result.push_back(row.EvolvedSkillKind());
        }
    }
    for (const auto& [kind, level] : supportSkills)
        if (IsPossibleLearnSkill(kind)) result.push_back(kind);
}
