#pragma once
// Row classes of the tables of assist characters.
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterAssistCharacterColumns.gen.h"
#include "masterdata/columns/MasterAssistCharacterEvolutionBuffSkillColumns.gen.h"
#include "masterdata/columns/MasterAssistCharacterEvolutionColumns.gen.h"
#include "masterdata/columns/MasterAssistCharacterGachaExpColumns.gen.h"
#include "masterdata/columns/MasterAssistCharacterLevelColumns.gen.h"
#include "masterdata/columns/MasterAssistCharacterLevelMaterialColumns.gen.h"
#include "masterdata/columns/MasterAssistCharacterLevelStatusColumns.gen.h"
#include "masterdata/columns/MasterAssistCharacterStandingSpineOffsetColumns.gen.h"
#include "masterdata/columns/MasterAssistUnlockRandomVoiceColumns.gen.h"
#include "masterdata/definitions/AssistDefineDefs.h"

namespace KorvoMasterData {

class MasterAssistUnlockRandomVoice;

// One assist character.
class MasterAssistCharacter : public MasterAssistCharacterColumns {
  public:
    AssistDefineDefs::Rarity Rarity() const { return static_cast<AssistDefineDefs::Rarity>(rarity); }

    // The first assist of the list with the id, or null.
    static const MasterAssistCharacter* Get(const MasterList<MasterAssistCharacter>& assists, int assistId);

    // The assist's tap voices unlocked at currentLevel (0 when the player does not hold it): the
    // voices of audioVoiceKinds, in that order, that have an unlock row (this assist, voice) with
    // unlock_value at most currentLevel. A voice without a row is dropped; of two rows of one
    // voice the first counts. Voices are OutGameCharacterVoice kind numbers.
    std::vector<int> GetTapRandomVoice(const std::vector<int>& audioVoiceKinds, int currentLevel,
                                       const MasterList<MasterAssistUnlockRandomVoice>& unlockVoices) const;
};

class MasterAssistCharacterLevelMaterial;

// One level-up step (id is the level it reaches), shared by all assists.
class MasterAssistCharacterLevel : public MasterAssistCharacterLevelColumns {
  public:
    // The materials of this step, in table order.
    std::vector<const MasterAssistCharacterLevelMaterial*> GetAllMaterial(
        const MasterList<MasterAssistCharacterLevelMaterial>& materials) const;
    // The materials of this step an assist consumes: those for all assists, then those for its
    // rarity, each in table order. Empty for an assist id without a row.
    std::vector<const MasterAssistCharacterLevelMaterial*> GetUseMaterial(
        int assistId, const MasterList<MasterAssistCharacter>& assists,
        const MasterList<MasterAssistCharacterLevelMaterial>& materials) const;
};

class MasterAssistCharacterLevelMaterial : public MasterAssistCharacterLevelMaterialColumns {
  public:
    // material_type values.
    static constexpr int MaterialTypeRarity = 1;
    static constexpr int MaterialTypeAll = 99;
};

// A breakpoint of an assist HP and attack curve: the row closes the segment that ends at level.
class MasterAssistCharacterLevelStatus : public MasterAssistCharacterLevelStatusColumns {
  public:
    // The value of the curve `type` at `level`: the max_hp of the segments before the level's
    // segment, plus the segment's hp offset, plus the segment's max_hp grown linearly over it
    // (single precision, rounded up). 0 beyond the last segment.
    static int GetHpAtLevel(const MasterList<MasterAssistCharacterLevelStatus>& statuses, int type,
                            int level);
    // The same with attack and max_attack.
    static int GetAttackAtLevel(const MasterList<MasterAssistCharacterLevelStatus>& statuses, int type,
                                int level);
};

class MasterAssistCharacterEvolution : public MasterAssistCharacterEvolutionColumns {};
class MasterAssistCharacterEvolutionBuffSkill : public MasterAssistCharacterEvolutionBuffSkillColumns {};
class MasterAssistCharacterGachaExp : public MasterAssistCharacterGachaExpColumns {};
class MasterAssistCharacterStandingSpineOffset : public MasterAssistCharacterStandingSpineOffsetColumns {};
class MasterAssistUnlockRandomVoice : public MasterAssistUnlockRandomVoiceColumns {};

}  // namespace KorvoMasterData
