/*
 * Checks the master-data load against databases that are built, patched, cut short or refused by
 * the server. Tests either go through the start-up (publish a file on the local server, let the
 * manager download and read it, then look at its lists, indexes and status) or open a database
 * directly and call FetchMasterTables with a report of what was read. Patches are SQL run after
 * the sample rows, with ids from 987650 up for most planted rows. Publishing comes before Load,
 * and one manager may load again within a test, which is how recovery after a failure is checked.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "MasterDataLoadSupport.h"
#include "SampleTableReader.h"
#include "core/configuration/ProjectDefinition.h"
#include "masterdata/ColumnBinding.h"
#include "masterdata/MasterDataLoad.h"
#include "masterdata/MasterDataLoadException.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/TableSchema.h"

using namespace KorvoMasterData;
using masterdatatest::MasterDataStartup;

namespace {

namespace fs = std::filesystem;

// SQL that copies the first row of `table` matching `where`, changed by `sets` (none: an exact copy).
// The build fails when no row matches.
std::string CopyRow(const std::string& table, const std::string& where, const std::string& sets) {
    // LIMIT 1 leaves zero or one row in `copied`. With one, the CASE gives 1; with none, it has no
    // ELSE and gives NULL, which the NOT NULL column rejects. That error fails the build, so a
    // `where` that stops matching the sample can't turn a test into one that patches nothing.
    std::string sql = "CREATE TEMP TABLE copied AS SELECT * FROM " + table + " WHERE " + where +
                      " LIMIT 1;\n" + "CREATE TEMP TABLE source_found (found INTEGER NOT NULL);\n" +
                      "INSERT INTO source_found SELECT CASE WHEN COUNT(*) = 1 THEN 1 END FROM copied;\n";
    // The change is made on the temporary copy, so the source row in `table` stays as it was. With
    // "id = 990001" the table ends up with both the old row and its twin under the new id.
    if (!sets.empty()) sql += "UPDATE copied SET " + sets + ";\n";
    // SELECT * fits by position because `copied` took its columns from the same table. Both
    // temporary tables are dropped so that several results can be joined into one patch, as the
    // variant with a disabled target skill does; otherwise the second CREATE would fail.
    return sql + "INSERT INTO " + table +
           " SELECT * FROM copied;\nDROP TABLE copied;\nDROP TABLE source_found;\n";
}

// One name column, for queries of the database's own catalogue.
struct NameRow : Orvex::IDBData {
    using Columns = NameRow;
    // Filled from the result column called "name", so a query using this row type must return a
    // column of that name.
    std::string name;

    // Both objects are function statics: built at the first call and alive for the rest of the
    // run, so the returned reference stays valid.
    static const TableSchema& Schema() {
        static const ColumnBinding columns[] = {Bind<&NameRow::name>("name")};
        static const TableSchema schema{"sqlite_master", "NameRow", false, columns};
        return schema;
    }
    std::string ToString() const override { return DescribeRow(Schema(), this); }
};

// One count column.
struct CountRow : Orvex::IDBData {
    using Columns = CountRow;
    // A COUNT(*) can't be negative, so -1 can't be mistaken for a real count if the column was not
    // filled.
    long long n = -1;

    static const TableSchema& Schema() {
        // Matches the alias in "COUNT(*) AS n"; a query without that alias would not deliver its
        // count under this name.
        static const ColumnBinding columns[] = {Bind<&CountRow::n>("n")};
        static const TableSchema schema{"", "CountRow", false, columns};
        return schema;
    }
    std::string ToString() const override { return DescribeRow(Schema(), this); }
};

// Makes two lists comparable without regard to order. Duplicates are kept, so a table listed twice
// on one side only still makes the comparison fail.
std::vector<std::string> Sorted(std::vector<std::string_view> names) {
    std::vector<std::string> sorted(names.begin(), names.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

class MasterDataLoad : public MasterDataStartup {
  protected:
    // ProjectConfig is shared state outside the fixture, so it is cleared here; a configuration
    // left by one test would otherwise still be there for the next one in the same process.
    void TearDown() override {
        ProjectDefinition::ProjectConfig.reset();
        MasterDataStartup::TearDown();
    }

    // Every declared table has a list after a complete load, except the two whose rows only back
    // an index.
    void ExpectEveryListPresent() {
        // These check that a list is there, not that it has rows: a table with no enabled rows
        // still gives a list, an empty one.
        EXPECT_TRUE(manager->GetAppCommons());
        EXPECT_TRUE(manager->GetSkills());
        EXPECT_TRUE(manager->GetMasterMapLights());
        EXPECT_TRUE(manager->GetMasterMyRoomFurnitures());
        EXPECT_TRUE(manager->GetMasterWebViewURLList(false));
        EXPECT_TRUE(manager->Tables().masterVersions);
        EXPECT_TRUE(manager->Tables().actorAIScriptRows);
        EXPECT_TRUE(manager->Tables().npcAutoStampRows);
    }
};

}  // namespace

TEST_F(MasterDataLoad, TheSampleDatabaseLoadsToStableThroughTheStartUpWithTheProjectPassword) {
    // The real path: the password is the bundled project configuration's.
    ProjectDefinition::ProjectConfig.reset();
    // Publishes the committed database byte for byte instead of building one, so the file under
    // test is the one in the source tree.
    masterdatatest::WriteFile(PublishedPath(), masterdatatest::ReadFile(KORVO_MASTERDATA_DATABASE));
    EXPECT_EQ(manager->GetStatus(), MasterDataManager::Status::None);

    // Without a password Load calls InitializeAsync() with no options, so the key has to come from
    // the project configuration and not from the test.
    const std::exception_ptr error = Load(std::nullopt);
    ASSERT_FALSE(error) << Message(error);
    // It was reset at the start of the test, so a value here was put there during the load.
    ASSERT_NE(ProjectDefinition::ProjectConfig, nullptr);
    EXPECT_EQ(ProjectDefinition::ProjectConfig->Password, KORVO_MASTERDATA_PASSWORD);
    EXPECT_TRUE(manager->IsStable());
    EXPECT_EQ(manager->GetStatus(), MasterDataManager::Status::Stable);
    // One content request means the file was downloaded once, with no second fetch.
    EXPECT_EQ(server->ContentRequestCount(masterdatatest::kMasterFile), 1);
    EXPECT_EQ(OpenDescriptorsOn(LocalFile()), 0) << "the database stays open after the load";
    ExpectEveryListPresent();
    ASSERT_NE(manager->GetMasterDataVersion(), nullptr);
    EXPECT_EQ(manager->GetMasterDataVersion()->type, "masterdata");
    ASSERT_NE(manager->GetAssetVersion(), nullptr);

    // The sample rows give every index of the lookups something to find.
    const MasterDataTables& t = manager->Tables();
    // Each entry stores the result of empty() beside the index's name, so that a failure can say
    // which index had nothing in it.
    const std::vector<std::pair<const char*, bool>> indexes = {
        {"masterTapItemsById", t.masterTapItemsById.empty()},
        {"skillsByKind", t.skillsByKind.empty()},
        {"masterRecoveryValuesById", t.masterRecoveryValuesById.empty()},
        {"masterDropItemLotteriesByLotteryId", t.masterDropItemLotteriesByLotteryId.empty()},
        {"masterDataSkillEffectsById", t.masterDataSkillEffectsById.empty()},
        {"masterDataSkillMainEffectsByKindAndLevel", t.masterDataSkillMainEffectsByKindAndLevel.empty()},
        {"masterDataEnemiesById", t.masterDataEnemiesById.empty()},
        {"masterCharacterByCharacterID", t.masterCharacterByCharacterID.empty()},
        {"masterDataInGamePlayerLevelsByLevel", t.masterDataInGamePlayerLevelsByLevel.empty()},
        {"masterEnemyRaceDictionary", t.masterEnemyRaceDictionary.empty()},
        {"masterBuffSkillEffectModeDictionary", t.masterBuffSkillEffectModeDictionary.empty()},
        {"equipmentRarityBuffSkillsByEquipmentIdAndRarity",
         t.equipmentRarityBuffSkillsByEquipmentIdAndRarity.empty()},
        {"masterEquipmentByWeaponID", t.masterEquipmentByWeaponID.empty()},
        {"enemyAttacksById", t.enemyAttacksById.empty()},
        {"masterBossEnemyByKind", t.masterBossEnemyByKind.empty()},
        {"masterTapItemLotteriesByTapItemLotteryId", t.masterTapItemLotteriesByTapItemLotteryId.empty()},
        {"masterInGameCommonsByKind", t.masterInGameCommonsByKind.empty()},
        {"masterKnockbacksByType", t.masterKnockbacksByType.empty()},
        {"masterQuestAreaResourcesByQuestId", t.masterQuestAreaResourcesByQuestId.empty()},
        {"masterInGameBuffEffectSetsByBuffId", t.masterInGameBuffEffectSetsByBuffId.empty()},
        {"assistEvolutionBuffSkillsByCharacterIdAndAwakening",
         t.assistEvolutionBuffSkillsByCharacterIdAndAwakening.empty()},
        {"masterInGameVoicesByCharacterIdAndTiming", t.masterInGameVoicesByCharacterIdAndTiming.empty()},
        {"masterActorAIScriptDict", t.masterActorAIScriptDict.empty()},
        {"masterNpcAutoStampDict", t.masterNpcAutoStampDict.empty()},
    };
    // EXPECT and not ASSERT, so one run reports each empty index and not just the first.
    for (const auto& [name, empty] : indexes)
        EXPECT_FALSE(empty) << name;
}

TEST_F(MasterDataLoad, TheSampleDatabaseIsReadTableByTableInTheDeclaredOrderWithEveryInitializer) {
    // The tables whose rows the load hands to their row class's initialiser.
    const std::vector<std::string_view> initialised = {
        "master_enemy_spawners",
        "master_skills",
        "master_drop_item_lotteries",
        "master_skill_effects",
        "master_enemies",
        "master_characters",
        "master_buff_skills",
        "master_enemy_attacks",
        "master_in_game_commons",
        "master_knockbacks",
        "master_quest_area_resources",
        "master_enemy_damage_types",
        "master_in_game_buff_effect_sets",
        "master_in_game_buff_effect_details",
        "master_quest_bots",
        "master_event_damage_rankings",
    };
    // Works without the manager and the server: the committed file is opened directly, because the
    // report is handed to FetchMasterTables itself.
    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    MasterDataTables tables;
    MasterDataLoadReport report;
    ASSERT_NO_THROW(FetchMasterTables(db, tables, &report));
    db.SQLiteClose();

    std::vector<std::string_view> declared;
    for (const TableSchema* schema : AllTableSchemas())
        declared.push_back(schema->table);
    // Compares whole sequences, so a table that is skipped, read twice or read out of turn fails
    // here.
    EXPECT_EQ(report.tablesRead, declared);

    // The report splits the tables that ask for an initialiser by whether the row class has one.
    // Joined, the two parts must be the list above; they are sorted first because joining them
    // loses the reading order.
    std::vector<std::string_view> asked = report.tablesInitialized;
    asked.insert(asked.end(), report.tablesWithoutInitializer.begin(), report.tablesWithoutInitializer.end());
    EXPECT_EQ(Sorted(asked), Sorted(initialised));
    // Joins the names with commas, so that the failure message lists all the row classes at once.
    std::string missing;
    for (std::string_view table : report.tablesWithoutInitializer)
        missing += std::string(missing.empty() ? "" : ", ") + std::string(table);
    EXPECT_TRUE(report.tablesWithoutInitializer.empty())
        << "row classes without the initialiser the load calls: " << missing;
}

TEST_F(MasterDataLoad, EveryTableReadWithTheEnableFilterLeavesOutADisabledRowPlantedInIt) {
    // The tables the load reads whole; it reads every other table with the enable filter. Written
    // here, not taken from the schema, so that a wrong filter in the schema fails this test.
    const std::set<std::string_view> wholeTables = {
        "master_class_types",
        "master_equipment_types",
        "master_armorseries",
        "master_equipment_resonance_battle_powers",
        "master_product_categories",
        "master_shop_types",
        "master_gacha_types",
        "master_mission_challenges",
        "master_difficulty_levels",
        "master_treasure_rarities",
        "master_feature_types",
        "master_feature_open_conditions",
        "master_mission_pass_tiers",
        "master_app_settings",
        "master_event_damage_ranking_status_effects",
        "versions",
    };
    std::string patch;
    std::size_t filtered = 0;
    for (const TableSchema* schema : AllTableSchemas()) {
        if (wholeTables.count(schema->table)) continue;
        // Only id and enable are given, so the other columns must accept being left out. The row
        // is disabled: a filtered read has to skip it, and an unfiltered one would count one row
        // too many.
        patch += std::string("INSERT INTO ") + schema->table + " (id, enable) VALUES (987650, 0);\n";
        ++filtered;
    }
    // Catches a misspelt or outdated name in wholeTables. Such a name matches no schema, so its
    // table would be counted as filtered and the sum would exceed the number of schemas: with one
    // wrong name, 148 + 16 against 163.
    EXPECT_EQ(filtered + wholeTables.size(), AllTableSchemas().size());
    // Pins the number itself, so that adding or removing a filtered table has to be acknowledged
    // here.
    EXPECT_EQ(filtered, 147u);
    const std::string database = dir / "planted.sqlite";
    // The ASSERT inside BuildWithRows only returns from that function. This wrapper is what stops
    // the test when the build failed.
    ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildWithRows(database, masterdatatest::SampleRowFiles(), patch,
                                                          KORVO_MASTERDATA_PASSWORD));

    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(database, KORVO_MASTERDATA_PASSWORD);
    MasterDataTables tables;
    MasterDataLoadReport report;
    ASSERT_NO_THROW(FetchMasterTables(db, tables, &report));
    // The two lists are read side by side by index below, so their lengths must agree first.
    ASSERT_EQ(report.rowsRead.size(), report.tablesRead.size());
    for (std::size_t i = 0; i < report.tablesRead.size(); ++i) {
        const std::string table(report.tablesRead[i]);
        SCOPED_TRACE(table);
        const bool whole = wholeTables.count(table) != 0;
        // The expected number comes from the database, not from a constant. With five enabled rows
        // and the planted one, this gives 5, while a load without the filter would report 6. The
        // connection stays open after the fetch for these queries.
        const auto count =
            db.Query<CountRow>("SELECT COUNT(*) AS n FROM " + table + (whole ? "" : " WHERE enable = 1"));
        ASSERT_TRUE(count && count->size() == 1);
        EXPECT_EQ(static_cast<long long>(report.rowsRead[i]), count->front().n)
            << (whole ? "the whole table" : "the enabled rows") << " must be read";
    }
    db.SQLiteClose();
}

TEST_F(MasterDataLoad, TheSampleDatabaseKeepsRowsInInsertionOrder) {
    // Rowid tables without a secondary index: a full scan returns the rows as inserted.
    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    // SQLite lists the indexes it creates for UNIQUE and most PRIMARY KEY constraints here too, so
    // a constraint added to the schema also shows up.
    const auto indexes = db.Query<NameRow>("SELECT name FROM sqlite_master WHERE type = 'index'");
    // A WITHOUT ROWID table is stored in primary key order, which would lose the order of
    // insertion.
    const auto withoutRowid = db.Query<NameRow>(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND sql LIKE '%WITHOUT ROWID%'");
    db.SQLiteClose();
    ASSERT_TRUE(indexes && withoutRowid);
    // The message is evaluated only when the check fails, and then there is at least one row, so
    // [0] is in range.
    EXPECT_TRUE(indexes->empty()) << (*indexes)[0].name;
    EXPECT_TRUE(withoutRowid->empty()) << (*withoutRowid)[0].name;

    // The ids are out of order on purpose. Sorting by id would give 990000, 990001, 990003 for the
    // races; insertion order gives 990003, 990001, 990000, with the disabled 990002 left out.
    ASSERT_NO_FATAL_FAILURE(PublishSample(
        "INSERT INTO master_enemy_races (id, enable) VALUES (990003, 1), (990001, 1), (990002, 0), (990000, "
        "1);\n"
        "INSERT INTO master_actor_ai_scripts (id, enable, group_no) VALUES\n"
        "    (990030, 1, 990000), (990010, 1, 990000), (990020, 1, 990001), (990005, 1, 990000);\n"));
    const std::exception_ptr error = Load();
    ASSERT_FALSE(error) << Message(error);

    std::vector<int> races;
    // Skips the sample's own rows, whose ids lie below the planted range.
    for (const MasterEnemyRace& row : *manager->Tables().masterEnemyRaces)
        if (row.id >= 990000) races.push_back(row.id);
    EXPECT_EQ(races, (std::vector<int>{990003, 990001, 990000}));
    const auto* script = manager->GetActorAIScript(990000);
    ASSERT_NE(script, nullptr);
    std::vector<int> lines;
    for (const MasterActorAIScript* row : *script)
        lines.push_back(row->id);
    // 990020 belongs to group 990001 and is absent; the other three keep the order in which they
    // were inserted, not that of their ids.
    EXPECT_EQ(lines, (std::vector<int>{990030, 990010, 990005}));
}

TEST_F(MasterDataLoad, EmptyAndAllDisabledTablesGiveEmptyListsAndIndexes) {
    // Covers two ways to have no rows: tables with their rows deleted, and one whose rows are all
    // there but filtered out.
    ASSERT_NO_FATAL_FAILURE(
        PublishSample("DELETE FROM master_tap_item_lotteries;\n"
                      "UPDATE master_enemy_races SET enable = 0;\n"
                      "DELETE FROM master_actor_ai_scripts;\n"));
    const std::exception_ptr error = Load();
    ASSERT_FALSE(error) << Message(error);
    EXPECT_TRUE(manager->IsStable());
    // The list must exist and be empty; a null one would mean that the table was not read.
    ASSERT_NE(manager->GetTapItemLotteries(), nullptr);
    EXPECT_TRUE(manager->GetTapItemLotteries()->empty());
    EXPECT_TRUE(manager->Tables().masterTapItemLotteriesByTapItemLotteryId.empty());
    ASSERT_TRUE(manager->Tables().masterEnemyRaces);
    EXPECT_TRUE(manager->Tables().masterEnemyRaces->empty());
    EXPECT_TRUE(manager->GetEnemyRaceDictionary().empty());
    EXPECT_TRUE(manager->Tables().masterActorAIScriptDict.empty());
}

namespace {

// One database and the outcome expected of it. The members are filled by position in Variants(),
// and the last two may be left out, so a new member belongs at the end with a default.
struct LoadVariant {
    const char* name;
    std::string patch;  // run after the sample rows
    // The table the load must stop at; empty: the load must succeed.
    std::string failsAt;
    // A part of the error's message: the cause.
    std::string because;
    std::string password = KORVO_MASTERDATA_PASSWORD;  // the file's password
    bool truncate = false;                             // the file loses its second half
};

// The start-up refuses the download before any table is read.
const std::string kRefusedDownload = "(download)";
const std::string kNotTheDatabase = "not the expected file";
const std::string kRepeated = "same key";
// The id that most broken references point to. It has no enabled row, and the error must quote it.
const std::string kDangling = "990002";
const std::string kUnreadable = "could not be read";

// Most patches copy a valid row and change only what the case is about. A new id such as 990001
// keeps the id unique, so that only the other key repeats: the boss kind, the voice key, or the
// kind and level of a main effect. The matching cases that must succeed mark the limits: a
// disabled copy is not read, and a sub-effect does not clash with the main effect of its level.
// Order matters only within a patch, which runs from top to bottom.
std::vector<LoadVariant> Variants() {
    return {
        {"a repeated id", CopyRow("master_enemies", "enable = 1", ""), "master_enemies", kRepeated},
        {"a repeated id whose copy is disabled", CopyRow("master_enemies", "enable = 1", "enable = 0"), "",
         ""},
        {"a repeated boss kind", CopyRow("master_boss_enemies", "enable = 1", "id = 990001"),
         "master_boss_enemies", kRepeated},
        {"two main effects of one skill level",
         CopyRow("master_skill_effects", "enable = 1 AND is_sub_effect = 0 AND sub_effect_ids = ''",
                 "id = 990001"),
         "master_skill_effects", kRepeated},
        {"a main and a sub-effect of one skill level",
         CopyRow("master_skill_effects", "enable = 1 AND is_sub_effect = 0 AND sub_effect_ids = ''",
                 "id = 990001, is_sub_effect = 1"),
         "", ""},
        {"a repeated voice key", CopyRow("master_in_game_voices", "enable = 1", "id = 990001"),
         "master_in_game_voices", kRepeated},
        {"a skill evolving into no skill",
         CopyRow("master_skills", "enable = 1", "id = 990001, evolove_skill_id = 990002"), "master_skills",
         kDangling},
        {"a skill evolving into a disabled skill",
         CopyRow("master_skills", "enable = 1", "id = 990001, evolove_skill_id = 990002") +
             CopyRow("master_skills", "enable = 1", "id = 990002, enable = 0, evolove_skill_id = 0"),
         "master_skills", kDangling},
        {"a sub-effect that is no effect",
         CopyRow("master_skill_effects", "enable = 1 AND is_sub_effect = 0",
                 "id = 990001, level = 990, sub_effect_ids = '990002'"),
         "master_skill_effects", kDangling},
        {"a sub-attack that is no attack",
         CopyRow("master_enemy_attacks", "enable = 1", "id = 990001, sub_attack_ids = '990002'"),
         "master_enemy_attacks", kDangling},
        {"a buff skill of no effect mode",
         CopyRow("master_buff_skills", "enable = 1", "id = 990001, effect_mode = 990002"),
         "master_buff_skills", kDangling},
        {"a battle timing buff skill of no effect mode",
         CopyRow("master_buff_skills", "enable = 1",
                 "id = 990001, check_timing = 3, battle_timing = 5, effect_mode = 990003"),
         "master_buff_skills",
         "master_buff_skills row 990001: effect mode 990003 has no enabled master_buff_skill_effect_modes "
         "row"},
        {"a quest area at no party level",
         CopyRow("master_quest_area_resources", "enable = 1", "id = 990001, exp_regurations = '990002'"),
         "master_quest_area_resources", kDangling},
        {"a required in-game constant without a row", "DELETE FROM master_in_game_commons WHERE id = 17;\n",
         "master_in_game_commons", "missing: 17"},
        {"a required in-game constant that is disabled",
         "UPDATE master_in_game_commons SET enable = 0 WHERE id = 4;\n", "master_in_game_commons",
         "missing: 4"},
        {"a constant nothing requires may be absent", "DELETE FROM master_in_game_commons WHERE id = 3;\n",
         "", ""},
        {"a missing table", "DROP TABLE master_map_lights;\n", "master_map_lights", kUnreadable},
        {"a wrong key", "", kRefusedDownload, kNotTheDatabase, "not-the-password"},
        {"a truncated file", "", kRefusedDownload, kNotTheDatabase, KORVO_MASTERDATA_PASSWORD, true},
    };
}

// The variant's name in words as a test name: "a wrong key" is AWrongKey.
std::string TestName(const testing::TestParamInfo<LoadVariant>& info) {
    std::string name;
    bool upper = true;
    for (const char c : std::string_view(info.param.name)) {
        // The cast is needed because isalnum is undefined for negative char values. Digits count
        // as letters here and pass through toupper unchanged.
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (letter) name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        // Spaces and hyphens are dropped and make the next letter a capital: "a sub-effect that is
        // no effect" becomes ASubEffectThatIsNoEffect. GoogleTest needs names to be unique, so two
        // variants must differ in more than punctuation or the capitals at word starts.
        upper = !letter;
    }
    return name;
}

// Joins the start-up fixture with GetParam(), which TEST_P needs.
class MasterDataLoadVariant : public MasterDataLoad, public testing::WithParamInterface<LoadVariant> {};

}  // namespace

TEST_P(MasterDataLoadVariant, ABrokenDatabaseLeavesTheManagerNotStableAndTheNextGoodLoadIsStable) {
    const LoadVariant& variant = GetParam();
    ASSERT_NO_FATAL_FAILURE(PublishSample(variant.patch, variant.password));
    if (variant.truncate) {
        const std::string bytes = masterdatatest::ReadFile(PublishedPath());
        // Replaces the published file with its first half, after the build has finished with it.
        PublishBytes(bytes.substr(0, bytes.size() / 2));
    }
    {
        // The block ends the capture before the second load, so that one runs without it.
        testsupport::LogCapture log({"[MasterDataManager] the load failed"});
        // Load uses the project password whatever the variant's is. That mismatch is what makes "a
        // wrong key" fail.
        const std::exception_ptr error = Load();
        // Checked before the outcomes part, so it holds for loads that fail as well as for those
        // that succeed.
        EXPECT_EQ(OpenDescriptorsOn(LocalFile()), 0) << "the database stays open after the load";
        if (variant.failsAt.empty()) {
            EXPECT_FALSE(error) << Message(error);
            EXPECT_TRUE(manager->IsStable());
            EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
            // A variant that loads is finished here; the recovery below is for those that failed.
            return;
        }
        ASSERT_TRUE(error);
        EXPECT_FALSE(manager->IsStable());
        // A failed load leaves the status at Setup; it does not fall back to None.
        EXPECT_EQ(manager->GetStatus(), MasterDataManager::Status::Setup);
        try {
            // Rethrown so that the type tells the two failures apart: a table that stopped the
            // load carries its name, while a refused download arrives as another exception.
            std::rethrow_exception(error);
        } catch (const MasterDataLoadException& failure) {
            EXPECT_EQ(failure.Table(), variant.failsAt) << failure.what();
            EXPECT_NE(std::string(failure.what()).find(variant.because), std::string::npos) << failure.what();
            EXPECT_TRUE(log.Contains(engine::LogType::Error, "\"" + failure.Table() + "\""))
                << failure.what();
        } catch (const std::exception& other) {
            // Another exception type is accepted only from the variants that expect the download
            // to be refused; for a table failure this check fails and shows the message.
            EXPECT_EQ(variant.failsAt, kRefusedDownload) << "not a MasterDataLoadException: " << other.what();
            EXPECT_NE(std::string(other.what()).find(variant.because), std::string::npos) << other.what();
        }
    }
    // Overwrites the broken file at the same path and loads through the same manager, so anything
    // left over from the failed attempt would show.
    ASSERT_NO_FATAL_FAILURE(PublishSample());
    const std::exception_ptr error = Load();
    EXPECT_FALSE(error) << Message(error);
    EXPECT_TRUE(manager->IsStable());
    ExpectEveryListPresent();
}

// One test per variant, so that ctest runs them side by side.
INSTANTIATE_TEST_SUITE_P(Variants, MasterDataLoadVariant, testing::ValuesIn(Variants()), TestName);

TEST_F(MasterDataLoad, AMissingTableStopsTheLoadThereAndKeepsTheTablesReadBefore) {
    ASSERT_NO_FATAL_FAILURE(PublishSample("DROP TABLE master_map_lights;\n"));
    testsupport::LogCapture log({"the load failed: master-data load failed at table \"master_map_lights\""});
    // Load returns the error, so true means that the load failed.
    ASSERT_TRUE(Load());
    // Tables are read in the declared order and their lists are kept as they come. The warp zones
    // come before the map lights and stay available; the random items come after and have no list.
    EXPECT_TRUE(manager->GetMapWarpZones()) << "read before the missing table";
    EXPECT_FALSE(manager->GetMasterMapLights());
    EXPECT_FALSE(manager->GetMasterRandomItems()) << "after the missing table";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "master_map_lights"));
}

TEST_F(MasterDataLoad, AFailedDatabaseStepReachesTheCallerAndNothingIsRead) {
    ASSERT_NO_FATAL_FAILURE(PublishSample());
    // The metadata request fails with status 500, so the load ends before any content is stored.
    server->SetMetadataFault(masterdatatest::kMasterFile, localserver::MetadataFault::ErrorStatus, 500);
    testsupport::LogCapture log({"the metadata request failed"});
    const std::exception_ptr error = Load();
    ASSERT_TRUE(error);
    EXPECT_NE(Message(error).find("status 500"), std::string::npos) << Message(error);
    EXPECT_EQ(manager->GetStatus(), MasterDataManager::Status::Setup);
    // The list is missing, not empty: no table was reached.
    EXPECT_FALSE(manager->GetAppCommons());
    EXPECT_FALSE(fs::exists(LocalFile()));

    // Only the fault is removed. The file published at the start is still there, so the same
    // manager can now load it.
    server->ClearFaults();
    EXPECT_FALSE(Load());
    EXPECT_TRUE(manager->IsStable());
}
