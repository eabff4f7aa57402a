#pragma once
// The skill manager's indexes over the skill, effect and in-game buff tables, built once per battle
// in one pass that refuses master data the skill framework cannot run on.
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/definitions/InGameBuffDefs.h"
#include "masterdata/definitions/InGameBuffEffectDetailDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {
class MasterSkill;
class MasterSkillEffect;
class MasterInGameBuff;
class MasterInGameBuffEffectSet;
class MasterInGameBuffEffectDetail;
}  // namespace KorvoMasterData

// The refusal of the index: names the table and the kind and level (or the id) at fault.
class SkillMasterDataException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The tables the index reads; a table that was not read counts as empty.
struct SkillMasterRows {
    const KorvoMasterData::MasterList<KorvoMasterData::MasterSkill>* skills = nullptr;
    const KorvoMasterData::MasterList<KorvoMasterData::MasterSkillEffect>* effects = nullptr;
    const KorvoMasterData::MasterList<KorvoMasterData::MasterInGameBuff>* inGameBuffs = nullptr;
    const KorvoMasterData::MasterList<KorvoMasterData::MasterInGameBuffEffectSet>* inGameBuffEffectSets =
        nullptr;
    const KorvoMasterData::MasterList<KorvoMasterData::MasterInGameBuffEffectDetail>*
        inGameBuffEffectDetails = nullptr;
};

struct SkillMasterIndex {
    template <class Key, class Row>
    using Map = KorvoMasterData::MasterDictionary<Key, Row>;
    using KindLevel = std::pair<SkillDefs::Kind, int>;

    // Builds every index in this order: skills by kind with the evolution needs, table positions,
    // effects by id, main effects by kind and level, support-skill levels, in-game buffs with
    // their effect sets, effect details. Throws SkillMasterDataException for a skill whose
    // max_level is below 1 or that lacks a main effect for a level from 1 to max_level, two main
    // effects of one kind and level, and a repeated skill, effect, buff or effect-detail id.
    static SkillMasterIndex Build(const SkillMasterRows& rows);

    // The skill rows in table order.
    std::vector<const KorvoMasterData::MasterSkill*> skillsInOrder;
    Map<SkillDefs::Kind, KorvoMasterData::MasterSkill> masterDataSkillDictionary;
    // For each needed support skill, the kinds whose evolution needs it, in table order.
    std::unordered_map<SkillDefs::Kind, std::vector<SkillDefs::Kind>> evolveNeededSkillListDictionary;
    std::unordered_map<SkillDefs::Kind, int> skillSortingOrderOffSetMap;
    Map<int, KorvoMasterData::MasterSkillEffect> skillEffectMastersById;
    std::unordered_map<SkillDefs::Kind, std::unordered_map<int, const KorvoMasterData::MasterSkillEffect*>>
        masterDataSkillEffectDictionary;
    Map<KindLevel, KorvoMasterData::MasterSkillEffect> supportSkillEffactMasters;
    Map<InGameBuffDefs::Kind, KorvoMasterData::MasterInGameBuff> inGameBuffDictionary;
    std::unordered_map<int, std::vector<const KorvoMasterData::MasterInGameBuffEffectSet*>>
        inGameBuffEffectSetListDictionary;
    Map<InGameBuffEffectDetailDefs::Kind, KorvoMasterData::MasterInGameBuffEffectDetail>
        inGameBuffEffectDetailDictionary;
};
