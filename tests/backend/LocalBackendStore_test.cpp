// The local back end's store and master data at start: the numbered migrations of its SQLite
// file, and the master-data database it reads. Run as the real korvo-server process on real files
// in a temporary folder.
#include <signal.h>
#include <sqlcipher/sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "LocalServerProcess.h"
#include "TempDirectory.h"
#include "engine/crypto/Digest.h"
#include "masterdata/SqlCipherDatabase.h"

using nlohmann::json;

namespace {

// The store as version 2 wrote it: its tables exactly, and the version.
constexpr const char* kVersion2Store = R"sql(
CREATE TABLE accounts (
    user_id TEXT PRIMARY KEY,
    platform_account_id TEXT UNIQUE,
    created_at INTEGER NOT NULL,
    platform_token_hash TEXT
);
CREATE TABLE devices (
    device_hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE
);
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL
);
CREATE TABLE players (
    user_id TEXT PRIMARY KEY REFERENCES accounts(user_id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    transfer_code TEXT NOT NULL,
    ap INTEGER NOT NULL,
    max_ap INTEGER NOT NULL,
    user_level INTEGER NOT NULL,
    user_experience INTEGER NOT NULL,
    tutorial_progress INTEGER NOT NULL,
    stone_paid INTEGER NOT NULL,
    stone_unpaid INTEGER NOT NULL,
    gold INTEGER NOT NULL
);
CREATE TABLE player_flags (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    flag TEXT NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (user_id, flag)
);
CREATE TABLE pending_quests (
    user_id TEXT PRIMARY KEY REFERENCES accounts(user_id) ON DELETE CASCADE,
    stage_id INTEGER NOT NULL,
    continue_type INTEGER NOT NULL,
    deck_number INTEGER NOT NULL,
    started_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    count_by_day INTEGER NOT NULL,
    continue_limit_count INTEGER NOT NULL
);
CREATE TABLE answers (
    request_id TEXT PRIMARY KEY,
    function TEXT NOT NULL,
    body_hash TEXT NOT NULL,
    user_id TEXT NOT NULL,
    answer TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
PRAGMA user_version = 2;
)sql";

constexpr const char* kUserId = "0123456789abcdef0123456789abcdef";
// The store holds only the hash of this id, as it does for the session token below.
constexpr const char* kDeviceId = "version-2-device";
// Sent in clear in the X-Authorization header, while the sessions table gets its hash; the login
// works only if the server hashes it the same way.
constexpr const char* kSessionToken = "version-2-session-token";

// One plain SQLite file, opened for the test's own reads and writes.
class StoreFile {
  public:
    // sqlite3_open creates a missing file, so the same constructor serves to write a new store and
    // to read one a server has left.
    explicit StoreFile(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
    }
    // The handle is closed even after a failed open, because SQLite may hand one out in that case
    // too; closing a null handle does nothing.
    ~StoreFile() { sqlite3_close(db_); }
    // The object owns its handle, and a copy would close it a second time.
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    void Run(const std::string& sql) {
        char* message = nullptr;
        // sqlite3_exec runs all statements of the text in order and stops at the first that fails,
        // which is why whole scripts can be passed.
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
            ADD_FAILURE() << (message ? message : "?") << " in " << sql;
        // SQLite allocates the message, so SQLite has to free it; a null message, as after
        // success, is fine.
        sqlite3_free(message);
    }
    // The rows of a query, each column as text.
    std::vector<std::vector<std::string>> Rows(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db_) << " in " << sql;
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                // SQLite converts numbers to text here and returns null for an SQL NULL. The
                // pointer is valid only until the next step, so the text is copied into the row at
                // once.
                const unsigned char* text = sqlite3_column_text(statement, c);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
        }
        // An unfinalized statement would keep sqlite3_close in the destructor from closing the
        // database.
        sqlite3_finalize(statement);
        return rows;
    }
    int Version() { return std::stoi(Rows("PRAGMA user_version").at(0).at(0)); }
    // Every table with its columns (name, type, not null, default, key position) and foreign keys.
    std::map<std::string, std::vector<std::vector<std::string>>> Tables() {
        // The rows of table_info begin with the column's position, so two stores compare equal
        // only if their columns also stand in the same order.
        std::map<std::string, std::vector<std::vector<std::string>>> tables;
        for (const auto& row : Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            auto& described = tables[row[0]];
            for (auto& column : Rows("PRAGMA table_info(" + row[0] + ")"))
                described.push_back(column);
            for (auto& key : Rows("PRAGMA foreign_key_list(" + row[0] + ")"))
                described.push_back(key);
        }
        return tables;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Gives the lower-case hexadecimal SHA-256, the form in which the server looks up session tokens
// in its store.
std::string Hash(const std::string& text) {
    return engine::crypto::Sha256HexLower(text);
}

class LocalBackendStoreTest : public testing::Test {
  protected:
    // The file name the server uses inside its --backend-data folder; tests that prepare or
    // inspect a store depend on it.
    std::string StorePath(const std::string& data) const { return data + "/backend.sqlite"; }

    // A korvo-server that should refuse to start: its exit code, its error output in err.
    int RefusedStart(const std::vector<std::string>& more, std::string& err,
                     const std::vector<std::string>& environment = {}) {
        const std::string content = folder_ / "content";
        std::filesystem::create_directories(content);
        // The sample master data unless the test names another (the later option counts).
        std::vector<std::string> arguments = {
            "--content",      content, "--port",        "0",
            "--backend-port", "0",     "--master-data", KORVO_MASTERDATA_DATABASE};
        // The test's own options go last, so that a --master-data among them overrides the sample
        // given above.
        arguments.insert(arguments.end(), more.begin(), more.end());
        std::vector<std::string> variables = {"KORVO_SERVER_TOKEN=refused-start-token"};
        variables.insert(variables.end(), environment.begin(), environment.end());
        testsupport::ChildProcess server(KORVO_SERVER_BINARY, arguments, variables);
        // The negative results cannot be mistaken for the exit codes 1 and 2 that the tests
        // expect. In both negative cases err stays as the caller passed it.
        if (!server.Started()) return -1;
        // A server that serves after all is stopped: -2.
        if (server.ReadOutputUntil("backend listening").find("backend listening") != std::string::npos) {
            // Waiting after the signal makes sure the process is gone before the test goes on and
            // its folder is removed.
            server.Signal(SIGTERM);
            server.Wait();
            return -2;
        }
        // The error output is read after the process has ended, so that it is complete for the
        // checks on its text.
        const int code = server.Wait();
        err = server.Error();
        return code;
    }

    testsupport::TempDirectory folder_;
};

}  // namespace

TEST_F(LocalBackendStoreTest, AVersion2StoreMigratesKeepingItsAccountsAndSessionsToTheTablesOfAFreshOne) {
    const std::string old = folder_ / "old";
    std::filesystem::create_directories(old);
    {
        // The inner block closes the file before the server opens it for its migration.
        StoreFile file(StorePath(old));
        file.Run(kVersion2Store);
        // The account comes first, as the other rows refer to it. The values follow the column
        // order of the version 2 tables: the player has 40 of 50 ap, level 3, experience 7,
        // tutorial progress 2, 1 paid and 2 unpaid stones and 300 gold.
        file.Run(std::string("INSERT INTO accounts VALUES ('") + kUserId +
                 "', 'maker-1', 100, 'proof-hash');" + "INSERT INTO devices VALUES ('" + Hash(kDeviceId) +
                 "', '" + kUserId + "');" + "INSERT INTO sessions VALUES ('" + Hash(kSessionToken) + "', '" +
                 kUserId + "', 100);" + "INSERT INTO players VALUES ('" + kUserId +
                 "', 'Old', 'CODE', 40, 50, 3, 7, 2, 1, 2, 300);" + "INSERT INTO player_flags VALUES ('" +
                 kUserId + "', 'termsConfirmed', 1);");
    }
    auto server = std::make_unique<testsupport::LocalServerProcess>(KORVO_SERVER_BINARY, old);
    // Guards the requests below: without a port the server is not serving, and there is nothing to
    // connect to.
    ASSERT_GT(server->BackendPort(), 0);
    httplib::Client client("127.0.0.1", server->BackendPort());
    // Logs in with the old token and no account login before it, so success proves that the
    // session itself survived the migration.
    httplib::Result login = client.Post("/api/LoginPlayer", {{"X-Authorization", kSessionToken}},
                                        json{{"userID", kUserId}}.dump(), "application/json");
    ASSERT_TRUE(login);
    const json answer = json::parse(login->body, nullptr, false);
    ASSERT_EQ(answer.value("status", ""), "200") << login->body;
    // Shows that the row of player_flags was carried over and is still read under its old flag
    // name.
    EXPECT_EQ(answer["data"]["IsTermsConfirmed"], true);
    EXPECT_EQ(answer["data"]["PlayerData"]["userID"], kUserId);
    EXPECT_EQ(answer["data"]["PlayerData"]["userInfo"]["userLevel"], 3);
    EXPECT_EQ(answer["data"]["PlayerData"]["virtualCurrency"]["gold"], 300);
    EXPECT_EQ(server->Player(kUserId)["registered"], true);
    // The server is stopped before its file is opened below, so the comparison sees a finished
    // store.
    EXPECT_EQ(server->Stop(), 0);

    const std::string fresh = folder_ / "fresh";
    // The temporary server starts on a folder without a store and is stopped in the same
    // statement; all it leaves is the store it created, which serves as the model.
    EXPECT_EQ(testsupport::LocalServerProcess(KORVO_SERVER_BINARY, fresh).Stop(), 0);
    StoreFile migrated(StorePath(old));
    StoreFile created(StorePath(fresh));
    // A further migration has to raise both numbers here; that they agree shows that the old and
    // the new store end at the same version.
    EXPECT_EQ(migrated.Version(), 6);
    EXPECT_EQ(created.Version(), 6);
    // Compares columns, defaults, keys and foreign keys, so a migration that builds a table even
    // slightly differently from a fresh store is caught.
    EXPECT_EQ(migrated.Tables(), created.Tables());
    // The comparison above would also hold if a table were missing from both stores, so the
    // expected names are checked by themselves.
    for (const char* table :
         {"player_characters", "player_assists", "player_decks", "player_deck_members",
          "player_deck_worn_pieces", "player_deck_resonance", "player_deck_assists", "player_items",
          "player_equipment", "player_stages", "player_features", "player_badges", "player_daily_counters",
          "player_login_days", "player_seen_flags"})
        EXPECT_TRUE(created.Tables().contains(table)) << table;
    // The account keeps its platform id and proof hash, not just its user id.
    EXPECT_EQ(migrated.Rows("SELECT user_id, platform_account_id, platform_token_hash FROM accounts"),
              (std::vector<std::vector<std::string>>{{kUserId, "maker-1", "proof-hash"}}));
}

TEST_F(LocalBackendStoreTest, AFailingMigrationLeavesTheStoreAtItsVersionAndTheServerDoesNotStart) {
    const std::string data = folder_ / "data";
    std::filesystem::create_directories(data);
    {
        StoreFile file(StorePath(data));
        // Starts from a sound version 2 store, so that the clashing table added next is the only
        // reason for the failure.
        file.Run(kVersion2Store);
        // A table of that name makes the next migration fail half way.
        file.Run("CREATE TABLE player_items (anything TEXT);");
    }
    std::string err;
    EXPECT_EQ(RefusedStart({"--backend-data", data}, err), 1);
    // The message has to name the table that stood in the way, or the exit code could stem from
    // another cause.
    EXPECT_NE(err.find("player_items"), std::string::npos) << err;
    StoreFile file(StorePath(data));
    EXPECT_EQ(file.Version(), 2);
    // player_characters is among the tables a complete migration creates; finding it here would
    // mean that a part of the failed run was kept.
    EXPECT_FALSE(file.Tables().contains("player_characters")) << "the migration was rolled back whole";
}

TEST_F(LocalBackendStoreTest, AStoreOfANewerVersionIsRefusedInOneLineNamingItAndLeftAlone) {
    const std::string data = folder_ / "data";
    std::filesystem::create_directories(data);
    // The temporary object closes the file at the end of the statement, before the server is
    // started on it.
    StoreFile(StorePath(data)).Run("CREATE TABLE later (x); PRAGMA user_version = 1000;");
    std::string err;
    EXPECT_EQ(RefusedStart({"--backend-data", data}, err), 1);
    EXPECT_NE(err.find("schema version 1000"), std::string::npos) << err;
    EXPECT_NE(err.find(StorePath(data)), std::string::npos) << err;
    // The first line break must be the last character. On empty output both sides would be equal
    // as well, so the check counts only together with the searches above.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    StoreFile file(StorePath(data));
    EXPECT_EQ(file.Version(), 1000);
    // Only the table the test made is there, so the server added none of its own before it
    // refused.
    EXPECT_EQ(file.Tables().size(), 1u);
}

TEST_F(LocalBackendStoreTest, TheSampleMasterDataGivesTheStaminaSettings) {
    testsupport::LocalServerProcess server(KORVO_SERVER_BINARY, "",
                                           {"--master-data", KORVO_MASTERDATA_DATABASE});
    ASSERT_GT(server.BackendPort(), 0);
    // The log line shows the settings as read from the database, so the expected text changes with
    // the sample's rows 3 and 4.
    EXPECT_NE(server.Log().find("[backend] master data: 1 stamina every 5 minutes"), std::string::npos)
        << server.Log();
}

// Each master file the server cannot use stops it with one line naming what is wrong.
TEST_F(LocalBackendStoreTest, AnUnusableMasterFileStopsTheServerWithOneLineNamingIt) {
    const std::string notADatabase = folder_ / "not-a-database.sqlite";
    // The stream is a temporary, so the text is flushed and the file closed before the server
    // reads it.
    std::ofstream(notADatabase) << "these bytes are no database";
    // Creates the file with the password of the sample master data, so the server can open it and
    // fails on what is in it. The database is a local object and is gone before the path is
    // returned.
    const auto masterFile = [this](const std::string& name, const std::string& script) {
        const std::string path = folder_ / name;
        Orvex::SqlCipherDatabase database;
        std::string error;
        EXPECT_TRUE(database.Open(path, KORVO_MASTERDATA_PASSWORD, {},
                                  Orvex::SqlCipherDatabase::OpenMode::Create, &error))
            << error;
        EXPECT_TRUE(database.ExecuteScript(script, &error)) << error;
        return path;
    };
    // All the following files but one start from this table, and each gets a little further
    // through the server's checks than the one before.
    const std::string settingsTable =
        "CREATE TABLE master_app_settings (id INTEGER, key TEXT, name TEXT, value TEXT);";
    // A readable database with some other table, which sets a missing settings table apart from an
    // unreadable file.
    const std::string noSettings = masterFile("no-settings.sqlite", "CREATE TABLE versions (id INTEGER);");
    // Has row 4 but not row 3, so the message must name the interval and not the value.
    const std::string noInterval = masterFile(
        "no-interval.sqlite",
        settingsTable + "INSERT INTO master_app_settings VALUES (4, 'StaminaRechargeValue', '', '1');");
    // Row 3 is good here, so the text 'one' in row 4 is the first thing that cannot be used.
    const std::string badValue =
        masterFile("bad-value.sqlite",
                   settingsTable +
                       "INSERT INTO master_app_settings VALUES (3, 'StaminaRechargeInterval', '', '5.0'), "
                       "(4, 'StaminaRechargeValue', '', 'one');");
    // Ends without a semicolon, so that further rows can be appended to the same INSERT; each use
    // below closes the statement itself.
    const std::string staminaRows =
        "INSERT INTO master_app_settings VALUES (3, 'StaminaRechargeInterval', '', '5.0'), "
        "(4, 'StaminaRechargeValue', '', '1')";
    const std::string noDayChange = masterFile("no-day-change.sqlite", settingsTable + staminaRows + ";");
    // 25:00:00 has the form of a time but lies outside the day, so this tests the range and not
    // just the format.
    const std::string badDayChange = masterFile(
        "bad-day-change.sqlite", settingsTable + staminaRows + ", (1, 'DateChangeTime', '', '25:00:00');");
    // Begins with a comma because it continues the rows of staminaRows.
    const std::string dayChangeRow = ", (1, 'DateChangeTime', '', '04:00:00')";
    const std::string noReview =
        masterFile("no-review.sqlite", settingsTable + staminaRows + dayChangeRow + ";");
    // Has all the settings rows the server asks for, so that the start gets as far as the missing
    // quest table.
    const std::string noQuests = masterFile(
        "no-quests.sqlite", settingsTable + staminaRows + dayChangeRow +
                                ", (5, 'ReviewStartStageId', '', '3'), (6, 'ReviewCancelLimit', '', '3'), "
                                "(7, 'ReviewRepostDays', '', '7');");
    // Each fragment in named must appear in the error output; the environment is used only to
    // replace the password.
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> environment;
        std::vector<std::string> named;
    } cases[] = {
        {"a missing file", folder_ / "missing.sqlite", {}, {"missing.sqlite"}},
        {"not a database", notADatabase, {}, {notADatabase, "cannot be read"}},
        {"the wrong password",
         KORVO_MASTERDATA_DATABASE,
         {"KORVO_MASTERDATA_PASSWORD=wrong"},
         {"cannot be read"}},
        {"no settings table", noSettings, {}, {noSettings, "master_app_settings"}},
        {"no interval row", noInterval, {}, {"row 3 (StaminaRechargeInterval)"}},
        {"a value not a number", badValue, {}, {"app setting 4 (StaminaRechargeValue)"}},
        {"no day change row", noDayChange, {}, {"row 1 (DateChangeTime)"}},
        {"a day change out of the day", badDayChange, {}, {"app setting 1 (DateChangeTime) is not a time"}},
        {"no review rows", noReview, {}, {"app setting 5 is missing"}},
        {"no quest table", noQuests, {}, {noQuests, "master table master_quests is missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string err;
        // This --master-data comes after the sample one of RefusedStart and wins. Exit code 1 also
        // rules out a server that started after all, which would give -2.
        EXPECT_EQ(
            RefusedStart({"--backend-data", folder_ / "data", "--master-data", c.file}, err, c.environment),
            1);
        for (const std::string& fragment : c.named)
            EXPECT_NE(err.find(fragment), std::string::npos) << err;
        // Holds for each cause alike: the output is a single line, ended by its line break.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
}

TEST_F(LocalBackendStoreTest, TheBackEndDoesNotStartWithoutMasterData) {
    const std::string content = folder_ / "content";
    std::filesystem::create_directories(content);
    // Started directly, since RefusedStart would pass the sample master data. --backend-port is
    // what asks for the back end here.
    testsupport::ChildProcess server(
        KORVO_SERVER_BINARY,
        {"--content", content, "--backend-data", folder_ / "data", "--backend-port", "0"},
        {"KORVO_SERVER_TOKEN=no-master-token"});
    ASSERT_TRUE(server.Started());
    // Waits for the process to end by itself; no signal is sent, so the code is the server's own.
    EXPECT_EQ(server.Wait(), 1);
    EXPECT_NE(server.Error().find("needs --master-data FILE"), std::string::npos) << server.Error();
}

// A starter set the server cannot grant stops it with one line naming the file and the member.
TEST_F(LocalBackendStoreTest, AStarterSetOutOfFormOrWithoutItsMasterRowsStopsTheServer) {
    // Writes the text as it stands, so that a case can hold broken JSON; the temporary stream
    // closes the file before the path is returned.
    const auto starter = [this](const std::string& name, const std::string& text) {
        const std::string path = folder_ / name;
        std::ofstream(path) << text;
        return path;
    };
    // The messages give the place as a path with indexes from 0: in the character case id 1 has
    // its row, and the second entry, characters[1], is the one refused. In the item case 400001 is
    // accepted and 123 is named.
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> named;
    } cases[] = {
        {"a missing file", folder_ / "missing.json", {"missing.json", "cannot be read"}},
        {"not JSON", starter("not-json.json", "{\"level\": "), {"not-json.json", "is not JSON"}},
        {"a character without its row",
         starter("character.json", R"({"characters": [{"id": 1}, {"id": 99}]})"),
         {"character.json", "characters[1].id 99 has no row in master_characters"}},
        {"an item without its row",
         starter("item.json", R"({"items": {"400001": 5, "123": 1}})"),
         {"items.123 has no row in master_items"}},
        {"a weapon without its row",
         starter("weapon.json", R"({"equipment": [{"id": 77}]})"),
         {"equipment[0].id 77 has no row in master_equipments"}},
        {"a mistyped member",
         starter("gold.json", R"({"gold": "1000"})"),
         {"gold.json", "gold is not an integer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string err;
        // The sample master data of RefusedStart stays in use, so its tables decide which ids have
        // a row.
        EXPECT_EQ(RefusedStart({"--backend-data", folder_ / "data", "--new-player", c.file}, err), 1);
        for (const std::string& fragment : c.named)
            EXPECT_NE(err.find(fragment), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
}

// The lotteries' seed: a decimal number of 64 bits, logged at start; anything else stops the server.
TEST_F(LocalBackendStoreTest, TheBackendSeedIsAWholeNumberOf64BitsAndIsLogged) {
    // The last seed is 2^64 - 1, the largest that fits; it must come back in the log digit for
    // digit, neither rounded nor wrapped.
    for (const std::string seed : {"42", "0", "18446744073709551615"}) {
        SCOPED_TRACE(seed);
        testsupport::LocalServerProcess server(KORVO_SERVER_BINARY, "", {"--backend-seed", seed});
        ASSERT_GT(server.BackendPort(), 0);
        EXPECT_NE(server.Log().find("[backend] lotteries seeded with " + seed + " (--backend-seed)"),
                  std::string::npos)
            << server.Log();
    }
    // Without the option the server draws a seed itself. Its value cannot be known here, so only
    // the note about its origin is checked.
    testsupport::LocalServerProcess drawn(KORVO_SERVER_BINARY);
    EXPECT_NE(drawn.Log().find(" (drawn at start)"), std::string::npos) << drawn.Log();
    // Signs, fractions, spaces on either side and a hexadecimal prefix are all refused, and so is
    // 18446744073709551616, which is 2^64 and one too many for 64 bits.
    for (const std::string seed : {"x", "-1", "1.5", " 7", "7 ", "18446744073709551616", "0x10"}) {
        SCOPED_TRACE(seed);
        std::string err;
        // A bad option value ends with code 2, unlike the unusable stores and files above, which
        // end with 1.
        EXPECT_EQ(RefusedStart({"--backend-data", folder_ / "data", "--backend-seed", seed}, err), 2);
        EXPECT_NE(err.find("--backend-seed N"), std::string::npos) << err;
    }
}
