/*
 * Loads eight master tables into vectors and answers lookups in them by linear search. Read() has
 * to run first: until then the vectors are empty, so a lookup gives null or an empty list. The
 * pointers handed out lead into those vectors, so they hold only while this object lives and
 * Read() is not called again, since that replaces the contents. The id and material lookups of
 * characters and assists share two templates and differ only in the table and the material groups
 * they pass.
 */
#include "CharacterGrowthRows.h"

#include <initializer_list>
#include <utility>

#include "backend/records/master/MasterTableReader.h"
#include "masterdata/SqlCipherDatabase.h"

namespace localserver {

namespace {

// material_type of the level materials.
constexpr int kMaterialForClass = 1;
constexpr int kMaterialForElement = 2;
// The same number as kMaterialForClass: type 1 means class in the character table and rarity in
// the assist table, so the constant must fit the table searched.
constexpr int kMaterialForRarity = 1;
// MaterialsIn ignores type_value for this type, so the 0 that callers pair with it is only a
// filler.
constexpr int kMaterialForAll = 99;

template <class Record>
const Record* FirstOf(const std::vector<Record>& rows, int id) {
    for (const Record& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

// The rows of the step to `level` whose (material_type, type_value) is one of `groups`, group by
// group, each in table order.
template <class Material>
std::vector<const Material*> MaterialsIn(const std::vector<Material>& rows, int level,
                                         std::initializer_list<std::pair<int, int>> groups) {
    std::vector<const Material*> used;
    // Groups form the outer loop, so the result follows their order: with groups (99, 0) and (2,
    // 3), a row (2, 3) that stands before a row (99, 7) in the table still comes after it. Two
    // groups matching one row would list it twice; the callers pass distinct types.
    for (const auto& [type, value] : groups)
        for (const Material& row : rows)
            if (row.level == level && row.material_type == type &&
                (type == kMaterialForAll || row.type_value == value))
                used.push_back(&row);
    return used;
}

}  // namespace

void CharacterGrowthRows::Read(Orvex::SqlCipherDatabase& database) {
    characters_ = growth_tables::ReadMasterTable<growth_tables::MasterCharacter>(database);
    levels_ = growth_tables::ReadMasterTable<growth_tables::MasterCharacterLevel>(database);
    levelMaterials_ = growth_tables::ReadMasterTable<growth_tables::MasterCharacterLevelMaterial>(database);
    evolutions_ = growth_tables::ReadMasterTable<growth_tables::MasterCharacterEvolution>(database);
    assists_ = growth_tables::ReadMasterTable<growth_tables::MasterAssistCharacter>(database);
    assistLevels_ = growth_tables::ReadMasterTable<growth_tables::MasterAssistCharacterLevel>(database);
    assistLevelMaterials_ =
        growth_tables::ReadMasterTable<growth_tables::MasterAssistCharacterLevelMaterial>(database);
    assistEvolutions_ =
        growth_tables::ReadMasterTable<growth_tables::MasterAssistCharacterEvolution>(database);
}

const growth_tables::MasterCharacter* CharacterGrowthRows::Character(int id) const {
    return FirstOf(characters_, id);
}

const growth_tables::MasterAssistCharacter* CharacterGrowthRows::Assist(int id) const {
    return FirstOf(assists_, id);
}

std::vector<const growth_tables::MasterCharacterLevelMaterial*> CharacterGrowthRows::MaterialsOf(
    const growth_tables::MasterCharacter& character, int level) const {
    return MaterialsIn(levelMaterials_, level,
                       {{kMaterialForAll, 0},
                        {kMaterialForElement, character.element},
                        {kMaterialForClass, character.class_type}});
}

std::vector<const growth_tables::MasterAssistCharacterLevelMaterial*> CharacterGrowthRows::MaterialsOf(
    const growth_tables::MasterAssistCharacter& assist, int level) const {
    return MaterialsIn(assistLevelMaterials_, level,
                       {{kMaterialForAll, 0}, {kMaterialForRarity, assist.rarity}});
}

const growth_tables::MasterCharacterEvolution* CharacterGrowthRows::Evolution(int characterId,
                                                                              int level) const {
    // When several rows share the character and level, the first in table order wins.
    for (const growth_tables::MasterCharacterEvolution& row : evolutions_)
        if (row.character_id == characterId && row.level == level) return &row;
    return nullptr;
}

const growth_tables::MasterAssistCharacterEvolution* CharacterGrowthRows::AssistEvolution(int rarity,
                                                                                          int level) const {
    // Keyed by rarity and not by assist id, so assists of one rarity share these rows.
    for (const growth_tables::MasterAssistCharacterEvolution& row : assistEvolutions_)
        if (row.rarity == rarity && row.level == level) return &row;
    return nullptr;
}

}  // namespace localserver
