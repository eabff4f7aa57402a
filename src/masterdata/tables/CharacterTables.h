#pragma once
// Row classes of the tables of characters.
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterCharacterColumns.gen.h"
#include "masterdata/columns/MasterCharacterEvolutionBuffSkillColumns.gen.h"
#include "masterdata/columns/MasterCharacterEvolutionColumns.gen.h"
#include "masterdata/columns/MasterCharacterLevelBuffSkillColumns.gen.h"
#include "masterdata/columns/MasterCharacterLevelColumns.gen.h"
#include "masterdata/columns/MasterCharacterLevelMaterialColumns.gen.h"
#include "masterdata/columns/MasterCharacterLevelStatusColumns.gen.h"
#include "masterdata/columns/MasterCharacterStandingSpineOffsetColumns.gen.h"
#include "masterdata/columns/MasterClassTypeColumns.gen.h"
#include "masterdata/definitions/ClassType.h"
#include "masterdata/definitions/ElementDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {

class MasterCharacterLevelStatus;

// One playable character.
class MasterCharacter : public MasterCharacterColumns {
  public:
    int Id() const { return id; }
    ::ClassType ClassType() const { return static_cast<::ClassType>(class_type); }
    ElementDefs::Type ElementType() const { return static_cast<ElementDefs::Type>(element); }
    SkillDefs::Kind TapSkillId() const { return static_cast<SkillDefs::Kind>(tap_skill_id); }
    int BaseDefencePower() const { return defence; }
    float MoveSpeed() const;
    float ShotDamageReduceRate() const;
    float DirectDamageReduceRate() const;
    float InGameCriticalHitRate() const;
    float BaseShieldDamageRate() const;

    // The skills the character can be offered in battle, from ingame_use_skill_ids and
    // ingame_use_support_skill_ids in their order (None for a piece that is not an integer). Set
    // by Initialize.
    std::vector<SkillDefs::Kind> InGamePossibleAttackSkills;
    std::vector<SkillDefs::Kind> InGamePossibleSupportSkills;

    void Initialize();

    // The row of the loaded MasterDataManager's GetCharacter; null when no row has that id or no
    // manager is loaded.
    static const MasterCharacter* Get(int characterId);

    // HP and attack at a level: the base value plus total_hp / total_attack of the level-status
    // row of this character's curve (level_status_type) at that level; the base value alone when
    // the curve has no row at the level.
    int HpAtLevel(const MasterList<MasterCharacterLevelStatus>& statuses, int level) const;
    int AttackAtLevel(const MasterList<MasterCharacterLevelStatus>& statuses, int level) const;
};

class MasterCharacterLevelMaterial;

// One level-up step (id is the level it reaches); the same steps serve every character.
class MasterCharacterLevel : public MasterCharacterLevelColumns {
  public:
    // The materials of this step, in table order.
    std::vector<const MasterCharacterLevelMaterial*> GetAllMaterial(
        const MasterList<MasterCharacterLevelMaterial>& materials) const;
    // The materials of this step that a character consumes: those for all characters, then those
    // for its element, then those for its class, each in table order. Empty for a character id
    // without a row.
    std::vector<const MasterCharacterLevelMaterial*> GetUseMaterial(
        int characterId, const MasterDictionary<int, MasterCharacter>& charactersById,
        const MasterList<MasterCharacterLevelMaterial>& materials) const;
};

class MasterCharacterLevelMaterial : public MasterCharacterLevelMaterialColumns {
  public:
    // material_type values.
    static constexpr int MaterialTypeClass = 1;
    static constexpr int MaterialTypeElement = 2;
    static constexpr int MaterialTypeAll = 99;
};

class MasterCharacterLevelStatus : public MasterCharacterLevelStatusColumns {
  public:
    // The first row of the curve `type` at `level`, or null.
    static const MasterCharacterLevelStatus* Find(const MasterList<MasterCharacterLevelStatus>& statuses,
                                                  int type, int level);
};

class MasterCharacterLevelBuffSkill : public MasterCharacterLevelBuffSkillColumns {};
class MasterCharacterEvolution : public MasterCharacterEvolutionColumns {};
class MasterCharacterEvolutionBuffSkill : public MasterCharacterEvolutionBuffSkillColumns {};
class MasterCharacterStandingSpineOffset : public MasterCharacterStandingSpineOffsetColumns {};
class MasterClassType : public MasterClassTypeColumns {};

}  // namespace KorvoMasterData
