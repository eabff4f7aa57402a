// The whole master-data read: a generated database of 100 000 rows spread evenly over every table
// (built by the real builder from the generated schema, enciphered with SQLCipher's default
// settings) is opened and every table is read in load order with its indexes and row initialisers.
// Beside it, in the same run, the raw read of the same file: open and key it with SQLCipher and
// step every row of every table, reading each column once. The load reports its time as a multiple
// of that raw read (counter x_raw_read), measured in the same iterations.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "MasterDatabaseBuilder.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataLoad.h"
#include "masterdata/MasterDataTables.h"
#include "masterdata/SqlCipherSettings.h"
#include "masterdata/TableSchema.h"

// The SQLCipher header declares sqlite3_key only with the codec switch on.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace {

namespace fs = std::filesystem;

constexpr int kTotalRows = 100000;
constexpr int kGroupSize = 10;
constexpr const char* kPassword = "bench-password";

// Columns that must differ between rows (a key of a dictionary index), columns that rows share by
// groups of kGroupSize (a key of a grouped index) and references set to a row that exists. Every
// other column keeps its default.
const std::set<std::string> kUniqueColumns = {"id", "level", "equipment_id", "assist_character_id",
                                              "chara_id"};
const std::map<std::string, std::set<std::string>> kUniqueByTable = {{"master_boss_enemies", {"kind"}}};
const std::map<std::string, std::map<std::string, std::string>> kReferencesByTable = {
    {"master_buff_skills", {{"effect_mode", "1"}}},
    // The load requires the buff skill that these rows always name.
    {"master_character_level_buff_skills", {{"buff_skill_id", "1"}}},
    {"master_character_evolution_buff_skills", {{"buff_skill_id", "1"}}},
    {"master_treasure_buff_skills", {{"buff_skill_id", "1"}}},
    // The load requires a value for each of the in-game constants battles read.
    {"master_in_game_commons", {{"parameter", "'10000'"}}}};
const std::set<std::string> kGroupColumns = {"lottery_id", "tap_item_lottery_id", "quest_id", "group_no",
                                             "in_game_buff_id"};

std::string RowsSql() {
    const auto tables = KorvoMasterData::AllTableSchemas();
    std::string sql;
    int written = 0;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const KorvoMasterData::TableSchema& schema = *tables[t];
        const int rows = static_cast<int>((kTotalRows - written) / (tables.size() - t));
        written += rows;
        std::string columns;
        // Per chosen column: "unique", "group", "enable", "type" or a reference's value.
        std::vector<std::string> kinds;
        for (const KorvoMasterData::ColumnBinding& column : schema.columns) {
            const std::string name = column.name;
            const auto extra = kUniqueByTable.find(schema.table);
            const auto references = kReferencesByTable.find(schema.table);
            std::string kind;
            if (references != kReferencesByTable.end() && references->second.count(name))
                kind = references->second.at(name);
            else if (kUniqueColumns.count(name) ||
                     (extra != kUniqueByTable.end() && extra->second.count(name)))
                kind = "unique";
            else if (kGroupColumns.count(name))
                kind = "group";
            else if (name == "enable")
                kind = "enable";
            else if (name == "type" && std::string(schema.table) == "versions")
                kind = "type";
            if (kind.empty()) continue;
            columns += (columns.empty() ? "" : ", ") + name;
            kinds.push_back(kind);
        }
        sql += "INSERT INTO " + std::string(schema.table) + " (" + columns + ") VALUES\n";
        for (int i = 1; i <= rows; ++i) {
            sql += "(";
            for (std::size_t c = 0; c < kinds.size(); ++c) {
                if (c) sql += ", ";
                if (kinds[c] == "unique")
                    sql += std::to_string(i);
                else if (kinds[c] == "group")
                    sql += std::to_string(i / kGroupSize);
                else if (kinds[c] == "enable")
                    sql += "1";
                else if (kinds[c] == "type")
                    sql += "'masterdata'";
                else
                    sql += kinds[c];  // a reference's value
            }
            sql += i == rows ? ");\n" : "),\n";
        }
    }
    return sql;
}

// The generated database in a temporary folder, removed at exit.
class GeneratedDatabase {
  public:
    GeneratedDatabase() {
        std::string pattern = (fs::temp_directory_path() / "korvo-bench-masterdata-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        const std::string rows = folder_ + "/rows.sql";
        std::ofstream(rows, std::ios::binary) << RowsSql();
        masterdata_build::BuildOptions options;
        options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
        options.rowFiles = {rows};
        options.outputPath = Path();
        options.password = kPassword;
        std::string error;
        if (!masterdata_build::BuildMasterDatabase(options, &error)) throw std::runtime_error(error);
    }
    ~GeneratedDatabase() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    std::string Path() const { return folder_ + "/master.sqlite"; }

  private:
    std::string folder_;
};

const GeneratedDatabase& Database() {
    static const GeneratedDatabase database;
    return database;
}

using Clock = std::chrono::steady_clock;

// The raw read: open and key the file as the client does, then for every table in load order step
// every row and read each column by its declared type. Returns a checksum of what was read.
std::int64_t RawRead(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    const Orvex::SqlCipherSettings cipher;
    const std::string pragmas = "PRAGMA cipher_page_size = " + std::to_string(cipher.pageSize) +
                                "; PRAGMA kdf_iter = " + std::to_string(cipher.kdfIterations) +
                                "; PRAGMA cipher_use_hmac = " + (cipher.useHmac ? "ON" : "OFF") + ";";
    if (sqlite3_key(db, kPassword, static_cast<int>(std::string(kPassword).size())) != SQLITE_OK ||
        sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot key " + path);
    }
    std::int64_t sum = 0;
    for (const KorvoMasterData::TableSchema* schema : KorvoMasterData::AllTableSchemas()) {
        const std::string sql = "SELECT * FROM \"" + std::string(schema->table) + "\"";
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            throw std::runtime_error("cannot read " + std::string(schema->table));
        }
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < static_cast<int>(schema->columns.size()); ++c) {
                switch (schema->columns[c].type) {
                    case KorvoMasterData::ColumnType::Int:
                        sum += sqlite3_column_int(stmt, c);
                        break;
                    case KorvoMasterData::ColumnType::Long:
                        sum += sqlite3_column_int64(stmt, c);
                        break;
                    case KorvoMasterData::ColumnType::String:
                        sum += sqlite3_column_text(stmt, c) ? sqlite3_column_bytes(stmt, c) : 0;
                        break;
                }
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return sum;
}

void BM_MasterDataRawRead(benchmark::State& state) {
    const std::string path = Database().Path();
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(RawRead(path));
        spent += Clock::now() - start;
    }
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(kTotalRows) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MasterDataRawRead)->Unit(benchmark::kMillisecond);

// Open (key derivation included), read every table with its indexes and initialisers, close.
// Each iteration also runs the raw read, untimed, so that x_raw_read compares the two under the
// same load of the machine.
void BM_MasterDataLoad(benchmark::State& state) {
    const std::string path = Database().Path();
    Clock::duration loading{};
    Clock::duration rawReading{};
    for (auto _ : state) {
        const auto start = Clock::now();
        auto tables = std::make_unique<KorvoMasterData::MasterDataTables>();
        Orvex::LocalDatabaseManager db;
        db.SQLiteConnection(path, kPassword);
        KorvoMasterData::FetchMasterTables(db, *tables);
        db.SQLiteClose();
        benchmark::DoNotOptimize(tables.get());
        loading += Clock::now() - start;
        state.PauseTiming();
        tables.reset();
        const auto rawStart = Clock::now();
        benchmark::DoNotOptimize(RawRead(path));
        rawReading += Clock::now() - rawStart;
        state.ResumeTiming();
    }
    state.counters["tables"] = static_cast<double>(KorvoMasterData::AllTableSchemas().size());
    state.counters["rows"] = kTotalRows;
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(kTotalRows) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["x_raw_read"] =
        std::chrono::duration<double>(loading).count() / std::chrono::duration<double>(rawReading).count();
}
BENCHMARK(BM_MasterDataLoad)->Unit(benchmark::kMillisecond);

// The fixed part of the load for comparison: open (key derivation) and read the one table
// "versions", then close.
void BM_MasterDataOpen(benchmark::State& state) {
    const std::string path = Database().Path();
    for (auto _ : state) {
        Orvex::LocalDatabaseManager db;
        db.SQLiteConnection(path, kPassword);
        auto versions = db.GetList<KorvoMasterData::MasterVersions>("versions");
        db.SQLiteClose();
        benchmark::DoNotOptimize(versions);
    }
}
BENCHMARK(BM_MasterDataOpen)->Unit(benchmark::kMillisecond);

}  // namespace
