#include "masterdata/MasterDataLoad.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/errors/StandardErrors.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLoadException.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/TableSchema.h"
#include "masterdata/definitions/QuestDefinitions.h"

namespace KorvoMasterData {

namespace {

using T = MasterDataTables;
using Report = MasterDataLoadReport;

// One table of the load: read into its list field, then the work that follows it.
struct TableLoad {
    const TableSchema* schema;
    // The rows read; none when the table could not be read. The work after it throws on failure.
    std::function<std::optional<std::size_t>(Orvex::LocalDatabaseManager&, T&, Report&)> run;
};

template <class Field>
struct ListFieldRow;
template <class Row>
struct ListFieldRow<std::optional<MasterList<Row>> MasterDataLists::*> {
    using type = Row;
};

template <class Row>
void AfterRead(MasterList<Row>& rows, T& tables, Report& report);

// The table of the list field `Field`, read with its schema's filter, then its AfterRead.
template <auto Field>
TableLoad Load() {
    using Row = typename ListFieldRow<decltype(Field)>::type;
    return {&Row::Schema(),
            [](Orvex::LocalDatabaseManager& db, T& tables, Report& report) -> std::optional<std::size_t> {
                const TableSchema& schema = Row::Schema();
                auto rows = schema.enableFilter ? db.GetListWithoutDisabled<Row>(schema.table)
                                                : db.GetList<Row>(schema.table);
                if (!rows) return std::nullopt;
                tables.*Field = std::move(rows);
                AfterRead<Row>(*(tables.*Field), tables, report);
                return (tables.*Field)->size();
            }};
}

// One row per key, in table order; a repeated key fails with the index's name and the key.
template <class Row, class Include, class KeyOf>
auto DictionaryWhere(const MasterList<Row>& rows, Include include, KeyOf keyOf, const char* index) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const Row&>>;
    MasterDictionary<Key, Row> dictionary;
    dictionary.reserve(rows.size());
    for (const Row& row : rows) {
        if (!include(row)) continue;
        Key key = std::invoke(keyOf, row);
        if (!dictionary.emplace(key, &row).second)
            throw ArgumentException(DuplicateKeyMessage() + " " + index + ": key " + KeyText(key));
    }
    return dictionary;
}

template <class Row, class KeyOf>
auto DictionaryOf(const MasterList<Row>& rows, KeyOf keyOf, const char* index) {
    return DictionaryWhere(
        rows, [](const Row&) { return true; }, keyOf, index);
}

// For each key its rows in table order.
template <class Row, class KeyOf>
auto GroupsOf(const MasterList<Row>& rows, KeyOf keyOf) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const Row&>>;
    MasterGroups<Key, Row> groups;
    for (const Row& row : rows)
        groups[std::invoke(keyOf, row)].push_back(&row);
    return groups;
}

std::unordered_map<int, int> RecoveryValuesById(const MasterList<MasterRecoveryHpItem>& rows) {
    std::unordered_map<int, int> values;
    values.reserve(rows.size());
    for (const MasterRecoveryHpItem& row : rows)
        if (!values.emplace(row.id, row.recovery_value).second)
            throw ArgumentException(DuplicateKeyMessage() + " masterRecoveryValuesById: key " +
                                    KeyText(row.id));
    return values;
}

// Calls row.Initialize(args...) on every row in table order when the row class has that
// initialiser; otherwise the rows stay as read and the report names the table.
template <class Row, class... Args>
void InitializeRows(MasterList<Row>& rows, Report& report, const Args&... args) {
    if constexpr (requires(Row & row, const Args&... a) { row.Initialize(a...); }) {
        for (Row& row : rows)
            row.Initialize(args...);
        report.tablesInitialized.push_back(Row::Schema().table);
    } else {
        report.tablesWithoutInitializer.push_back(Row::Schema().table);
    }
}

// The work that follows the read of a table, before the next table is read: its indexes and its
// rows' initialisers, which may use every table read before it. Nothing for a table without an
// entry below.
template <class Row>
void AfterRead(MasterList<Row>&, T&, Report&) {}

template <>
void AfterRead(MasterList<MasterEnemySpawner>& rows, T&, Report& r) {
    InitializeRows(rows, r);
}

template <>
void AfterRead(MasterList<MasterTapItem>& rows, T& t, Report&) {
    t.masterTapItemsById = DictionaryOf(rows, &MasterTapItem::id, "masterTapItemsById");
}

template <>
void AfterRead(MasterList<MasterSkill>& rows, T& t, Report& r) {
    t.skillsByKind = DictionaryOf(rows, &MasterSkill::Kind, "skillsByKind");
    InitializeRows(rows, r, t.skillsByKind);
}

template <>
void AfterRead(MasterList<MasterRecoveryHpItem>& rows, T& t, Report&) {
    t.masterRecoveryValuesById = RecoveryValuesById(rows);
}

template <>
void AfterRead(MasterList<MasterDropItemLottery>& rows, T& t, Report& r) {
    t.masterDropItemLotteriesByLotteryId = GroupsOf(rows, &MasterDropItemLottery::lottery_id);
    InitializeRows(rows, r, t.masterRecoveryValuesById);
}

template <>
void AfterRead(MasterList<MasterSkillEffect>& rows, T& t, Report& r) {
    t.masterDataSkillEffectsById = DictionaryOf(rows, &MasterSkillEffect::id, "masterDataSkillEffectsById");
    t.masterDataSkillMainEffectsByKindAndLevel = DictionaryWhere(
        rows, [](const MasterSkillEffect& row) { return row.is_sub_effect == 0; },
        [](const MasterSkillEffect& row) { return std::pair(row.SkillId(), row.level); },
        "masterDataSkillMainEffectsByKindAndLevel");
    InitializeRows(rows, r, t.masterDataSkillEffectsById, *t.masterDataSkills, *t.masterDataTapSkills,
                   *t.masterDataTapItems, *t.masterBuffSkillObjects, *t.masterBurstAttacks,
                   t.masterDropItemLotteriesByLotteryId);
}

template <>
void AfterRead(MasterList<MasterEnemy>& rows, T& t, Report& r) {
    t.masterDataEnemiesById = DictionaryOf(rows, &MasterEnemy::id, "masterDataEnemiesById");
    InitializeRows(rows, r);
}

template <>
void AfterRead(MasterList<MasterCharacter>& rows, T& t, Report& r) {
    t.masterCharacterByCharacterID = DictionaryOf(rows, &MasterCharacter::id, "masterCharacterByCharacterID");
    InitializeRows(rows, r);
}

template <>
void AfterRead(MasterList<MasterInGamePlayerLevel>& rows, T& t, Report&) {
    t.masterDataInGamePlayerLevelsByLevel =
        DictionaryOf(rows, &MasterInGamePlayerLevel::id, "masterDataInGamePlayerLevelsByLevel");
}

template <>
void AfterRead(MasterList<MasterEnemyRace>& rows, T& t, Report&) {
    t.masterEnemyRaceDictionary = DictionaryOf(rows, &MasterEnemyRace::id, "masterEnemyRaceDictionary");
}

template <>
void AfterRead(MasterList<MasterBuffSkillEffectMode>& rows, T& t, Report&) {
    t.masterBuffSkillEffectModeDictionary =
        DictionaryOf(rows, &MasterBuffSkillEffectMode::id, "masterBuffSkillEffectModeDictionary");
}

template <>
void AfterRead(MasterList<MasterBuffSkill>& rows, T& t, Report& r) {
    InitializeRows(rows, r, t.masterBuffSkillEffectModeDictionary);
}

template <>
void AfterRead(MasterList<MasterEquipmentRarityBuffSkill>& rows, T& t, Report&) {
    t.equipmentRarityBuffSkillsByEquipmentIdAndRarity = DictionaryOf(
        rows,
        [](const MasterEquipmentRarityBuffSkill& row) { return std::pair(row.equipment_id, row.rarity); },
        "equipmentRarityBuffSkillsByEquipmentIdAndRarity");
}

template <>
void AfterRead(MasterList<MasterEquipment>& rows, T& t, Report&) {
    t.masterEquipmentByWeaponID = DictionaryOf(rows, &MasterEquipment::id, "masterEquipmentByWeaponID");
}

template <>
void AfterRead(MasterList<MasterEnemyAttack>& rows, T& t, Report& r) {
    t.enemyAttacksById = DictionaryOf(rows, &MasterEnemyAttack::id, "enemyAttacksById");
    InitializeRows(rows, r, t.enemyAttacksById);
}

template <>
void AfterRead(MasterList<MasterBossEnemy>& rows, T& t, Report&) {
    t.masterBossEnemyByKind = DictionaryOf(rows, &MasterBossEnemy::EnemyKind, "masterBossEnemyByKind");
}

template <>
void AfterRead(MasterList<MasterTapItemLottery>& rows, T& t, Report&) {
    t.masterTapItemLotteriesByTapItemLotteryId = GroupsOf(rows, &MasterTapItemLottery::tap_item_lottery_id);
}

template <>
void AfterRead(MasterList<MasterInGameCommon>& rows, T& t, Report& r) {
    t.masterInGameCommonsByKind = DictionaryOf(rows, &MasterInGameCommon::Kind, "masterInGameCommonsByKind");
    InitializeRows(rows, r);
    // Battles read these without a presence test: a missing one fails here, not mid-battle.
    const auto missing = MasterInGameCommon::FindMissingRequiredParameters(rows);
    if (!missing.empty()) {
        std::string ids;
        for (auto id : missing)
            ids += (ids.empty() ? "" : ", ") + std::to_string(static_cast<int>(id));
        throw std::runtime_error("required in-game constants are missing: " + ids);
    }
}

template <>
void AfterRead(MasterList<MasterKnockback>& rows, T& t, Report& r) {
    InitializeRows(rows, r);
    t.masterKnockbacksByType = DictionaryOf(rows, &MasterKnockback::KnockbackType, "masterKnockbacksByType");
}

template <>
void AfterRead(MasterList<MasterQuestAreaResource>& rows, T& t, Report& r) {
    t.masterQuestAreaResourcesByQuestId = GroupsOf(rows, &MasterQuestAreaResource::quest_id);
    InitializeRows(rows, r, t.masterDataInGamePlayerLevelsByLevel);
}

// The player's damage path reads the rows of the damage types Direct 1 and Shot 2; a load without
// one of them fails naming the missing id.
template <>
void AfterRead(MasterList<MasterPlayerDamageType>& rows, T&, Report&) {
    for (const DamageDefs::Player type : {DamageDefs::Player::Direct, DamageDefs::Player::Shot}) {
        const int id = static_cast<int>(type);
        if (std::none_of(rows.begin(), rows.end(),
                         [id](const MasterPlayerDamageType& row) { return row.id == id; }))
            throw KeyNotFoundException("master_player_damage_types: no row for damage type id " +
                                       std::to_string(id));
    }
}

template <>
void AfterRead(MasterList<MasterEnemyDamageType>& rows, T&, Report& r) {
    InitializeRows(rows, r);
}

// Every in-game buff id that a skill effect or an enemy attack applies (0 is none) has its
// master_in_game_buffs row and at least one effect-set row; the first that does not fails the load
// naming table, row and column.
template <class Row>
void CheckInGameBuffReferences(const std::optional<MasterList<Row>>& rows, const char* table,
                               std::initializer_list<std::pair<int Row::*, const char*>> columns,
                               const std::unordered_set<int>& buffIds, const T& t) {
    if (!rows) return;
    for (const Row& row : *rows)
        for (const auto& [column, name] : columns) {
            const int id = row.*column;
            if (id == 0) continue;
            const std::string where =
                std::string(table) + " row " + std::to_string(row.id) + " column " + name + ": ";
            if (buffIds.count(id) == 0)
                throw KeyNotFoundException(where + "no master_in_game_buffs row for id " +
                                           std::to_string(id));
            if (t.masterInGameBuffEffectSetsByBuffId.count(static_cast<InGameBuffDefs::Kind>(id)) == 0)
                throw KeyNotFoundException(where + "no master_in_game_buff_effect_sets rows for id " +
                                           std::to_string(id));
        }
}

template <>
void AfterRead(MasterList<MasterInGameBuffEffectSet>& rows, T& t, Report& r) {
    InitializeRows(rows, r);
    t.masterInGameBuffEffectSetsByBuffId = GroupsOf(rows, &MasterInGameBuffEffectSet::InGameBuffKind);
    std::unordered_set<int> buffIds;
    for (const MasterInGameBuff& buff : t.masterInGameBuffs.value_or(MasterList<MasterInGameBuff>{}))
        buffIds.insert(buff.id);
    CheckInGameBuffReferences(t.masterDataSkillEffects, "master_skill_effects",
                              {{&MasterSkillEffect::in_game_buff_id, "in_game_buff_id"},
                               {&MasterSkillEffect::player_in_game_buff_id, "player_in_game_buff_id"}},
                              buffIds, t);
    CheckInGameBuffReferences(t.masterEnemyAttacks, "master_enemy_attacks",
                              {{&MasterEnemyAttack::in_game_buff_id, "in_game_buff_id"}}, buffIds, t);
}

template <>
void AfterRead(MasterList<MasterInGameBuffEffectDetail>& rows, T&, Report& r) {
    InitializeRows(rows, r);
}

// Each bot row of a co-op quest names a bot user whose character has its row; a co-op quest without
// bot rows of its own takes quest bots 1 to 3, which then must be there. The first that fails stops
// the load naming table, row and column.
void CheckCoopQuestBots(const MasterList<MasterQuestBot>& bots, const T& t) {
    constexpr int kFallbackBots = 3;
    std::unordered_set<int> characters;
    for (const MasterCharacter& character : t.masterDataCharacters.value_or(MasterList<MasterCharacter>{}))
        characters.insert(character.id);
    std::unordered_map<int, int> botCharacters;
    for (const MasterBotUser& user : t.masterBotUsers.value_or(MasterList<MasterBotUser>{}))
        botCharacters.emplace(user.id, user.character_id);
    std::unordered_set<int> botIds;
    for (const MasterQuestBot& bot : bots)
        botIds.insert(bot.id);
    for (const MasterQuest& quest : t.masterDataQuestList.value_or(MasterList<MasterQuest>{})) {
        if (quest.join_type != static_cast<int>(JoinType::Both) &&
            quest.join_type != static_cast<int>(JoinType::Multi))
            continue;
        bool ownRows = false;
        for (const MasterQuestBot& bot : bots) {
            if (bot.quest_id != quest.id) continue;
            ownRows = true;
            const std::string where =
                "master_quest_bots row " + std::to_string(bot.id) + " column bot_user_id: ";
            const auto user = botCharacters.find(bot.bot_user_id);
            if (user == botCharacters.end())
                throw KeyNotFoundException(where + "no master_bot_users row for id " +
                                           std::to_string(bot.bot_user_id));
            if (characters.count(user->second) == 0)
                throw KeyNotFoundException(where + "bot user " + std::to_string(bot.bot_user_id) +
                                           " has no master_characters row for character " +
                                           std::to_string(user->second));
        }
        for (int id = 1; !ownRows && id <= kFallbackBots; ++id)
            if (botIds.count(id) == 0)
                throw KeyNotFoundException("master_quests row " + std::to_string(quest.id) +
                                           " column join_type: a co-op quest without bot rows needs "
                                           "master_quest_bots row " +
                                           std::to_string(id));
    }
}

template <>
void AfterRead(MasterList<MasterQuestBot>& rows, T& t, Report& r) {
    InitializeRows(rows, r, *t.masterDataCharacters, *t.masterBotUsers);
    CheckCoopQuestBots(rows, t);
}

// Every buff skill id that a character, equipment, treasure or assist row names where the stat
// engine reads it has its enabled master_buff_skills row; the first that does not fails the load
// naming table, row and column. Optional ids (second sets, equipment, resonance, NFT pairs) are
// checked when not 0.
class BuffSkillReferences {
  public:
    explicit BuffSkillReferences(const T& t) {
        for (const MasterBuffSkill& row : t.masterOutgameBuffSkills.value_or(MasterList<MasterBuffSkill>{}))
            ids_.insert(row.id);
    }

    template <class Row>
    void Check(const std::optional<MasterList<Row>>& rows, const char* table,
               std::initializer_list<std::pair<int Row::*, const char*>> required,
               std::initializer_list<std::pair<int Row::*, const char*>> optional) const {
        if (!rows) return;
        for (const Row& row : *rows) {
            for (const auto& [column, name] : required)
                Require(row.*column, table, row.id, name);
            for (const auto& [column, name] : optional)
                if (row.*column != 0) Require(row.*column, table, row.id, name);
        }
    }

  private:
    void Require(int buffSkillId, const char* table, int rowId, const char* column) const {
        if (ids_.count(buffSkillId) == 0)
            throw KeyNotFoundException(std::string(table) + " row " + std::to_string(rowId) + " column " +
                                       column + ": no master_buff_skills row for id " +
                                       std::to_string(buffSkillId));
    }

    std::unordered_set<int> ids_;
};

void CheckBuffSkillReferences(const T& t) {
    const BuffSkillReferences references(t);
    references.Check(t.masterDataCharacters, "master_characters", {},
                     {{&MasterCharacter::nft_buff_skill_id1, "nft_buff_skill_id1"},
                      {&MasterCharacter::nft_buff_skill_id2, "nft_buff_skill_id2"}});
    references.Check(t.masterCharacterLevelBuffSkills, "master_character_level_buff_skills",
                     {{&MasterCharacterLevelBuffSkill::buff_skill_id, "buff_skill_id"}}, {});
    references.Check(t.masterCharacterEvolutionBuffSkills, "master_character_evolution_buff_skills",
                     {{&MasterCharacterEvolutionBuffSkill::buff_skill_id, "buff_skill_id"}},
                     {{&MasterCharacterEvolutionBuffSkill::buff_skill_id2, "buff_skill_id2"}});
    references.Check(
        t.masterEquipmentRarityBuffSkills, "master_equipment_rarity_buff_skills", {},
        {{&MasterEquipmentRarityBuffSkill::buff_skill_id, "buff_skill_id"},
         {&MasterEquipmentRarityBuffSkill::buff_skill_id2, "buff_skill_id2"},
         {&MasterEquipmentRarityBuffSkill::resonance_buff_skill_id, "resonance_buff_skill_id"},
         {&MasterEquipmentRarityBuffSkill::resonance_buff_skill_id2, "resonance_buff_skill_id2"}});
    references.Check(t.masterTreasureBuffSkills, "master_treasure_buff_skills",
                     {{&MasterTreasureBuffSkill::buff_skill_id, "buff_skill_id"}}, {});
    references.Check(t.masterAssistCharacter, "master_assist_characters", {},
                     {{&MasterAssistCharacter::nft_buff_skill_id1, "nft_buff_skill_id1"},
                      {&MasterAssistCharacter::nft_buff_skill_id2, "nft_buff_skill_id2"}});
    references.Check(t.masterAssistEvolutionBuffSkills, "master_assist_character_evolution_buff_skills", {},
                     {{&MasterAssistCharacterEvolutionBuffSkill::buff_skill_id, "buff_skill_id"},
                      {&MasterAssistCharacterEvolutionBuffSkill::buff_skill_id2, "buff_skill_id2"}});
}

// The last of the tables that name buff skills: the references are checked here.
template <>
void AfterRead(MasterList<MasterAssistCharacterEvolutionBuffSkill>& rows, T& t, Report&) {
    t.assistEvolutionBuffSkillsByCharacterIdAndAwakening = DictionaryOf(
        rows,
        [](const MasterAssistCharacterEvolutionBuffSkill& row) {
            return std::pair(row.assist_character_id, row.awakened);
        },
        "assistEvolutionBuffSkillsByCharacterIdAndAwakening");
    CheckBuffSkillReferences(t);
}

template <>
void AfterRead(MasterList<MasterInGameVoice>& rows, T& t, Report&) {
    t.masterInGameVoicesByCharacterIdAndTiming = DictionaryOf(
        rows,
        [](const MasterInGameVoice& row) {
            return InGameVoiceKey{row.CharacterID(), row.PlayTiming(), row.StampId()};
        },
        "masterInGameVoicesByCharacterIdAndTiming");
}

template <>
void AfterRead(MasterList<MasterActorAIScript>& rows, T& t, Report&) {
    t.masterActorAIScriptDict = GroupsOf(rows, &MasterActorAIScript::group_no);
}

template <>
void AfterRead(MasterList<MasterNpcAutoStamp>& rows, T& t, Report&) {
    t.masterNpcAutoStampDict = DictionaryOf(rows, &MasterNpcAutoStamp::id, "masterNpcAutoStampDict");
}

template <>
void AfterRead(MasterList<MasterEventDamageRanking>& rows, T&, Report& r) {
    InitializeRows(rows, r);
}

template <auto... Fields>
std::vector<TableLoad> LoadsOf(ListFields<Fields...>) {
    return {Load<Fields>()...};
}

// Every table in the order of the schema.
const std::vector<TableLoad>& Loads() {
    static const std::vector<TableLoad> loads = LoadsOf(MasterDataLoadOrder{});
    return loads;
}

}  // namespace

void FetchMasterTables(Orvex::LocalDatabaseManager& db, MasterDataTables& tables,
                       MasterDataLoadReport* report) {
    MasterDataLoadReport ignored;
    Report& out = report ? *report : ignored;
    for (const TableLoad& load : Loads()) {
        const char* table = load.schema->table;
        std::optional<std::size_t> read;
        try {
            read = load.run(db, tables, out);
        } catch (const std::exception& error) {
            throw MasterDataLoadException(table, error.what(), std::current_exception());
        } catch (...) {
            throw MasterDataLoadException(table, "an unknown error", std::current_exception());
        }
        if (!read) throw MasterDataLoadException(table, "the table could not be read");
        out.tablesRead.push_back(table);
        out.rowsRead.push_back(*read);
    }
}

}  // namespace KorvoMasterData
