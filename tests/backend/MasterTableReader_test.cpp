/*
 * Reads master tables into typed records and checks the result, or the exact words of the refusal
 * when a table does not fit. Two kinds of database are used: the sample, opened read-only, and
 * small ones that a script creates in a temporary folder. For the sample, what ReadMasterTable
 * returns is written back to JSON and compared with RawRows, which asks SQLite directly; tables
 * that are expected to fail stand in kSampleRefusals. The made databases cover what the sample
 * need not contain, such as shuffled columns, wrong declarations and values out of range.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Has to come before the include: SQLCipher's header declares its key functions only when this
// macro is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "TempDirectory.h"
#include "backend/records/RecordCodec.h"
#include "backend/records/master/MasterTableReader.h"
#include "backend/records/master/MasterTableRecords.h"
#include "support/Refusal.h"

using namespace KorvoFunctionApp;
using namespace KorvoFunctionApp::AzureFunction::Model::MasterTable;
using testsupport::RefusalOf;

namespace {

// A failed open is reported but not fatal, and the database is returned either way. A wrong
// password does not fail here, since SQLCipher tests the key only when the first page is read; the
// wrong-password test relies on this.
Orvex::SqlCipherDatabase OpenSample(const std::string& password = KORVO_MASTERDATA_PASSWORD) {
    Orvex::SqlCipherDatabase database;
    std::string why;
    EXPECT_TRUE(database.Open(KORVO_MASTERDATA_DATABASE, password, {},
                              Orvex::SqlCipherDatabase::OpenMode::ReadOnly, &why))
        << why;
    return database;
}

// The rows of a table as SQLite gives them, each column in the JSON kind of the record's member:
// the reader's result compared with a read that goes by none of its code.
template <class R>
Json RawRows(Orvex::SqlCipherDatabase& database) {
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "SELECT * FROM " + std::string(R::kTable);
    EXPECT_EQ(sqlite3_prepare_v2(database.Handle(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    // SELECT * gives the columns in the table's order, which need not be the record's, so
    // positions are looked up by name.
    std::map<std::string, int> columnIndex;
    for (int c = 0; c < sqlite3_column_count(statement); ++c)
        columnIndex[sqlite3_column_name(statement, c)] = c;
    Json rows = Json::array();
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Json row = Json::object();
        // Unpacks the record's field list and sets one JSON entry for each field. Columns of the
        // table that the record does not have are left out of the comparison.
        std::apply(
            [&]<class... Owner, class... Member>(const Field<Owner, Member>&... field) {
                const auto value = [&]<class M>(const std::string& name) -> Json {
                    // at() throws for a column the table lacks. The sample test calls this
                    // function only after ReadMasterTable has accepted the table, so a missing
                    // column has been refused by then.
                    const int c = columnIndex.at(name);
                    if constexpr (std::is_same_v<M, std::optional<std::string>>) {
                        // SQLite gives a null pointer for SQL NULL, which must become JSON null
                        // and not an empty string. The text is copied into the Json because the
                        // pointer is valid only until the next step.
                        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                        return text ? Json(text) : Json(nullptr);
                    } else if constexpr (std::is_same_v<M, bool>) {
                        return sqlite3_column_int64(statement, c) != 0;
                    } else {
                        return static_cast<M>(sqlite3_column_int64(statement, c));
                    }
                };
                ((row[std::string(field.name)] = value.template operator()<Member>(std::string(field.name))),
                 ...);
            },
            R::Fields());
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

// The sample's tables that do not give their record: the back end's model of these tables differs
// from the client's (the sample is the client's database).
const std::map<std::string, std::string> kSampleRefusals = {
    {"MasterMissionGroup", "master table master_mission_groups has no column order_no"},
    {"MasterMissionPass",
     "master table master_mission_passes, column banner: declared TEXT, expected an integer type"},
    {"MasterMissionPassReward", "master table master_mission_pass_rewards has no column stage_id"},
    {"MasterQuestAreaResource",
     "master table master_quest_area_resources has no column wave_timing_parameter"},
    {"MasterRankUpPassReward", "master table master_rank_up_pass_rewards has no column stage_id"},
};

// A database of its own, enciphered as the sample is, made by a script.
class MadeDatabase {
  public:
    // Open and script failures are reported with the library's reason but do not stop the test,
    // because a constructor cannot use the fatal assertions.
    explicit MadeDatabase(const std::string& script) {
        std::string why;
        EXPECT_TRUE(database_.Open(folder_ / "made.sqlite", "made-password", {},
                                   Orvex::SqlCipherDatabase::OpenMode::Create, &why))
            << why;
        EXPECT_TRUE(database_.ExecuteScript(script, &why)) << why;
    }
    Orvex::SqlCipherDatabase& Database() { return database_; }

  private:
    // Declared before the database so that it is destroyed after it: the file is closed before its
    // folder goes.
    testsupport::TempDirectory folder_;
    Orvex::SqlCipherDatabase database_;
};

// The database lives only for this call; just the text of the refusal is handed back.
template <class R>
std::string RefusalReading(const std::string& script) {
    MadeDatabase made(script);
    return RefusalOf<MasterTableReadError>([&] { (void)ReadMasterTable<R>(made.Database()); });
}

}  // namespace

// Goes through the record types at compile time and sorts them into tables read and tables
// refused. A refusal is collected instead of failing at once, so one run shows every table that
// does not fit.
TEST(MasterTableReader, ReadsEveryRecordWithATableFromTheSampleDatabaseByColumnName) {
    Orvex::SqlCipherDatabase database = OpenSample();
    std::map<std::string, std::size_t> rowsRead;
    std::map<std::string, std::string> refused;
    [&]<class... R>(RecordList<R...>) {
        (
            [&] {
                // Records without a table are skipped at compile time, so ReadMasterTable is not
                // instantiated for them.
                if constexpr (MasterTableRecord<R>) {
                    const std::string name(RecordName<R>());
                    SCOPED_TRACE(name);
                    try {
                        const std::vector<R> rows = ReadMasterTable<R>(database);
                        Json written = Json::array();
                        for (const R& row : rows)
                            written.push_back(WriteRecord(row));
                        // Arrays compare in order, so the reader must also keep the rows in the
                        // sequence SQLite gives them.
                        EXPECT_EQ(written, RawRows<R>(database));
                        rowsRead[name] = rows.size();
                    } catch (const MasterTableReadError& error) {
                        refused[name] = error.what();
                    }
                }
            }(),
            ...);
    }(AllMasterTableRecords{});
    // Compared as a whole map: a new refusal fails, and so does an expected one that no longer
    // occurs.
    EXPECT_EQ(refused, kSampleRefusals);
    // A table is entered only after it was read, so the five refused ones are not among the 82;
    // together that makes 87 records with a table. The number changes when a record or a sample
    // table is added.
    EXPECT_EQ(rowsRead.size(), 82u);
    // The tables of the local back end's rules hold rows.
    for (const char* name : {"MasterAppSetting", "MasterQuest", "MasterFeatureOpenCondition",
                             "MasterCharacter", "MasterItem", "MasterEquipment"})
        EXPECT_GT(rowsRead[name], 0u) << name;
}

// The table has its columns out of order, one the record does not know, KEY in capitals, and the
// types VARCHAR(20) and INT in place of TEXT and INTEGER.
TEST(MasterTableReader, ReadsColumnsByNameWhateverTheirOrderCaseAndNeighbours) {
    MadeDatabase made(
        "CREATE TABLE master_app_settings (value TEXT, extra INTEGER, KEY TEXT, name VARCHAR(20), id INT);"
        "INSERT INTO master_app_settings VALUES ('60', 9, 'StaminaMax', NULL, 4), (NULL, 0, '', 'n', -2);");
    const std::vector<MasterAppSetting> rows = ReadMasterTable<MasterAppSetting>(made.Database());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(WriteRecord(rows[0]),
              (Json{{"id", 4}, {"key", "StaminaMax"}, {"name", nullptr}, {"value", "60"}}));
    // An empty string and NULL stay apart: the key '' comes back as "" and the missing value as
    // null.
    EXPECT_EQ(WriteRecord(rows[1]), (Json{{"id", -2}, {"key", ""}, {"name", "n"}, {"value", nullptr}}));
}

TEST(MasterTableReader, RefusesATableThatDoesNotFitNamingTableAndColumn) {
    const std::string settings = "master table master_app_settings";
    // The refusals are produced while the array is being built, each from its own database. The
    // first cases fail on the table or its declarations; the last two pass those checks and fail
    // on a stored value. Rows count from 1, so 'two' in the second row is reported as row 2.
    // 4294967296 is 2^32, past the int limit of 2147483647, and cut to 32 bits it would silently
    // become 0.
    const struct {
        const char* name;
        std::string refusal;
        std::string expected;
    } cases[] = {
        {"no table", RefusalReading<MasterAppSetting>("CREATE TABLE other (id INTEGER);"),
         settings + " is missing"},
        {"a column missing",
         RefusalReading<MasterAppSetting>(
             "CREATE TABLE master_app_settings (id INTEGER, key TEXT, name TEXT);"),
         settings + " has no column value"},
        {"text declared as a number",
         RefusalReading<MasterAppSetting>(
             "CREATE TABLE master_app_settings (id INTEGER, key TEXT, name TEXT, value INTEGER);"),
         settings + ", column value: declared INTEGER, expected a text type"},
        {"a number declared as text",
         RefusalReading<MasterAppSetting>(
             "CREATE TABLE master_app_settings (id TEXT, key TEXT, name TEXT, value TEXT);"),
         settings + ", column id: declared TEXT, expected an integer type"},
        {"a number declared without a type",
         RefusalReading<MasterAppSetting>(
             "CREATE TABLE master_app_settings (id, key TEXT, name TEXT, value TEXT);"),
         settings + ", column id: declared without a type, expected an integer type"},
        {"a text in a number column",
         RefusalReading<MasterAppSetting>(
             "CREATE TABLE master_app_settings (id INTEGER, key TEXT, name TEXT, value TEXT);"
             "INSERT INTO master_app_settings VALUES (1, 'a', 'b', 'c'), ('two', 'a', 'b', 'c');"),
         settings + ": row 2, column id: a text value does not convert to int"},
        {"an int32 column past 32 bits",
         RefusalReading<MasterCharacterLevel>(
             "CREATE TABLE master_character_levels (id INTEGER, coin INTEGER);"
             "INSERT INTO master_character_levels VALUES (1, 4294967296);"),
         "master table master_character_levels: row 1, column coin: a integer value does not convert to int"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.refusal, c.expected) << c.name;
}

// 1700000000000 is far beyond 2147483647, so this fails if the value passes through a 32-bit
// integer on its way; -5 checks that the sign is kept.
TEST(MasterTableReader, AnInt64ColumnTakesValuesPast32Bits) {
    MadeDatabase made(
        "CREATE TABLE master_quest_schedules (id INTEGER, enable INTEGER, quest_id INTEGER, start_time "
        "INTEGER, "
        "end_time INTEGER);"
        "INSERT INTO master_quest_schedules VALUES (1, 1, 10, 1700000000000, -5);");
    const std::vector<MasterQuestSchedule> rows = ReadMasterTable<MasterQuestSchedule>(made.Database());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].start_time, 1'700'000'000'000);
    EXPECT_EQ(rows[0].end_time, -5);
}

TEST(MasterTableReader, RefusesTheSampleUnderAWrongPassword) {
    Orvex::SqlCipherDatabase database = OpenSample("wrong");
    const std::string refusal =
        RefusalOf<MasterTableReadError>([&] { (void)ReadMasterTable<MasterAppSetting>(database); });
    // rfind with position 0 is a test for the beginning of the text. What follows the colon is
    // left open, as it gives the reason for the failed read.
    EXPECT_EQ(refusal.rfind("master table master_app_settings cannot be read: ", 0), 0u) << refusal;
}

TEST(MasterTableReader, ABoolColumnTakesEveryIntegerButZeroAsTrue) {
    const KorvoMasterData::ColumnBinding enable =
        KorvoMasterData::Bind<&MasterCompensation::enable>("enable");
    // SQLite has no boolean storage class, so a bool member is bound as an integer column.
    EXPECT_EQ(enable.type, KorvoMasterData::ColumnType::Int);
    for (const auto& [stored, expected] :
         std::map<long long, bool>{{0, false}, {1, true}, {2, true}, {-1, true}}) {
        MasterCompensation compensation;
        // Starts from the opposite of the expected value, so a setter that did nothing would be
        // noticed.
        compensation.enable = !expected;
        enable.setInteger(&compensation, stored);
        EXPECT_EQ(compensation.enable, expected) << stored;
    }
}
