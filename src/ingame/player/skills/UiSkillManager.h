#pragma once
// The skill answers of the out-game screens that show skills (the damage-ranking event's skill
// screens, the skill icon, the character screens' skill tab): evolved form, maximum level, full
// description and element of a kind, from the loaded master data. Created on first use, which
// must come after the master data is loaded. Main thread.
#include <string>
#include <unordered_map>

#include "core/singletons/Singleton.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {
class MasterSkill;
}

class UiSkillManager : public Singleton<UiSkillManager> {
  public:
    // Throws SkillMasterDataException when the master data is not loaded or when two rows name
    // the same evolved form (naming both).
    UiSkillManager();

    // Rebuilds the three maps from the loaded skill rows; on a refusal the maps stay as they were.
    void SetupMasterData();

    // The row's evolved form, or the kind itself when it has none; MasterRowMissingException for
    // a kind without row.
    SkillDefs::Kind GetEvoloveSkill(SkillDefs::Kind kind) const;
    // 1 for a kind without row.
    int GetSkillMaxLevel(SkillDefs::Kind kind) const;
    // The full_description of the kind's first main effect at its maximum level (useMaxLevel) or
    // at level 1, with its line breaks; empty when there is none.
    std::string GetSkillFullDescription(SkillDefs::Kind kind, bool useMaxLevel) const;
    // The element of the kind's first main effect at its maximum level; None when there is none.
    ElementDefs::Type GetSkillElementType(SkillDefs::Kind kind) const;

    using SkillRows = std::unordered_map<SkillDefs::Kind, const KorvoMasterData::MasterSkill*>;
    const SkillRows& MasterDataSkillDictionary() const { return masterDataSkillDictionary; }
    // Evolved kind -> the row that evolves into it.
    const SkillRows& EvolutionarySkillDictionary() const { return evolutionarySkillDictionary; }
    const SkillRows& SupportSkillDictionary() const { return supportSkillDictionary; }

  private:
    SkillRows masterDataSkillDictionary;
    SkillRows evolutionarySkillDictionary;
    SkillRows supportSkillDictionary;
};
