#pragma once
// The master rows of character and assist growth that the back end's rules read: the characters
// with their release prices, the level steps and their materials, the awakening steps, and the
// same for assist characters. Read whole from the master database, whatever their `enable`.
#include <vector>

#include "backend/records/master/MasterTableRecords.h"

namespace Orvex {
class SqlCipherDatabase;
}

namespace localserver {

namespace growth_tables = KorvoFunctionApp::AzureFunction::Model::MasterTable;

class CharacterGrowthRows {
  public:
    // Raises MasterTableReadError naming a table that cannot be read.
    void Read(Orvex::SqlCipherDatabase& database);

    // The first row of that id; null when there is none.
    const growth_tables::MasterCharacter* Character(int id) const;
    const growth_tables::MasterAssistCharacter* Assist(int id) const;
    // The level steps in table order (a step's id is the level it reaches).
    const std::vector<growth_tables::MasterCharacterLevel>& Levels() const { return levels_; }
    const std::vector<growth_tables::MasterAssistCharacterLevel>& AssistLevels() const {
        return assistLevels_;
    }
    // The materials of the step to `level` that the character uses: those for all characters,
    // then those of its element, then those of its class, each in table order.
    std::vector<const growth_tables::MasterCharacterLevelMaterial*> MaterialsOf(
        const growth_tables::MasterCharacter& character, int level) const;
    // The materials of the assist's step to `level`: those for all assists, then those of its
    // rarity, each in table order.
    std::vector<const growth_tables::MasterAssistCharacterLevelMaterial*> MaterialsOf(
        const growth_tables::MasterAssistCharacter& assist, int level) const;
    // The character's awakening step that reaches `level`; null when there is none.
    const growth_tables::MasterCharacterEvolution* Evolution(int characterId, int level) const;
    // The awakening row of assists of `rarity` at `level`; null when there is none.
    const growth_tables::MasterAssistCharacterEvolution* AssistEvolution(int rarity, int level) const;

  private:
    std::vector<growth_tables::MasterCharacter> characters_;
    std::vector<growth_tables::MasterCharacterLevel> levels_;
    std::vector<growth_tables::MasterCharacterLevelMaterial> levelMaterials_;
    std::vector<growth_tables::MasterCharacterEvolution> evolutions_;
    std::vector<growth_tables::MasterAssistCharacter> assists_;
    std::vector<growth_tables::MasterAssistCharacterLevel> assistLevels_;
    std::vector<growth_tables::MasterAssistCharacterLevelMaterial> assistLevelMaterials_;
    std::vector<growth_tables::MasterAssistCharacterEvolution> assistEvolutions_;
};

}  // namespace localserver
