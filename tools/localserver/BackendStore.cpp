/*
 * Persists the state of a local game back end (accounts, devices, sessions, players and what they
 * own, answers of applied calls) in one SQLite database per data folder. Open has to succeed
 * first: it takes the folder's lock, opens the database and brings its tables up to date. The
 * other methods share that one connection, and most of them wrap a single prepared statement with
 * bound parameters. Open reports failure by its return value, while the rest throw StoreError.
 * Apart from the migrations nothing here opens a transaction by itself, so a caller that needs
 * several calls to succeed or fail together passes them to Transaction.
 */
#include "BackendStore.h"

#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <variant>
#include <vector>

namespace localserver {

namespace {

// In seconds, 86400 in all, so the times handed to StoreAnswer have to be in seconds too.
constexpr std::int64_t kAnswerLifetimeSeconds = 24 * 60 * 60;
// Only the lock on this file counts, not its presence: it stays in the folder after Close and is
// simply locked again by the next Open.
constexpr const char* kLockFileName = "backend.lock";
// How long a statement waits for a lock that another connection holds before it fails.
constexpr int kBusyTimeoutMs = 5000;

// The store's migrations: migration N takes a store of version N-1 to version N (PRAGMA
// user_version), each in one transaction. A merged migration is never edited: a change of the
// store is a new one at the end.
constexpr const char* kMigrations[] = {
    // 1: accounts, their devices and sessions, players, their flags and pending quests, and the
    // answers of applied calls.
    R"sql(
CREATE TABLE accounts (
    user_id TEXT PRIMARY KEY,
    platform_account_id TEXT UNIQUE,
    created_at INTEGER NOT NULL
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
)sql",
    // 2: the proof of a platform link.
    "ALTER TABLE accounts ADD COLUMN platform_token_hash TEXT;",
    // 3: what a player owns and has done: characters and assists, five decks (members, the
    // pieces they wear, their resonance slots, assists), items, equipment, stage progress, open
    // features, badges, daily counters, login days and seen flags.
    R"sql(
CREATE TABLE player_characters (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    character_id INTEGER NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    experience INTEGER NOT NULL DEFAULT 0,
    awakening INTEGER NOT NULL DEFAULT 0,
    obtained_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, character_id)
);
CREATE TABLE player_assists (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    assist_id INTEGER NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    experience INTEGER NOT NULL DEFAULT 0,
    awakening INTEGER NOT NULL DEFAULT 0,
    obtained_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, assist_id)
);
CREATE TABLE player_equipment (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    equipment_uid INTEGER NOT NULL,
    equipment_id INTEGER NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    rarity INTEGER NOT NULL,
    locked INTEGER NOT NULL DEFAULT 0,
    obtained_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, equipment_uid)
);
CREATE TABLE player_decks (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    deck_number INTEGER NOT NULL CHECK (deck_number BETWEEN 1 AND 5),
    name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (user_id, deck_number)
);
CREATE TABLE player_deck_members (
    user_id TEXT NOT NULL,
    deck_number INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    character_id INTEGER NOT NULL,
    PRIMARY KEY (user_id, deck_number, slot),
    FOREIGN KEY (user_id, deck_number) REFERENCES player_decks(user_id, deck_number) ON DELETE CASCADE
);
CREATE TABLE player_deck_worn_pieces (
    user_id TEXT NOT NULL,
    deck_number INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    category INTEGER NOT NULL,
    equipment_uid INTEGER NOT NULL,
    PRIMARY KEY (user_id, deck_number, slot, category),
    FOREIGN KEY (user_id, deck_number) REFERENCES player_decks(user_id, deck_number) ON DELETE CASCADE
);
CREATE TABLE player_deck_resonance (
    user_id TEXT NOT NULL,
    deck_number INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    resonance_slot INTEGER NOT NULL,
    equipment_uid INTEGER NOT NULL,
    PRIMARY KEY (user_id, deck_number, slot, resonance_slot),
    FOREIGN KEY (user_id, deck_number) REFERENCES player_decks(user_id, deck_number) ON DELETE CASCADE
);
CREATE TABLE player_deck_assists (
    user_id TEXT NOT NULL,
    deck_number INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    assist_id INTEGER NOT NULL,
    PRIMARY KEY (user_id, deck_number, slot),
    FOREIGN KEY (user_id, deck_number) REFERENCES player_decks(user_id, deck_number) ON DELETE CASCADE
);
CREATE TABLE player_items (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    item_id INTEGER NOT NULL,
    count INTEGER NOT NULL CHECK (count >= 0),
    PRIMARY KEY (user_id, item_id)
);
CREATE TABLE player_stages (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    stage_id INTEGER NOT NULL,
    play_count INTEGER NOT NULL DEFAULT 0,
    clear_count INTEGER NOT NULL DEFAULT 0,
    first_reward_received INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, stage_id)
);
CREATE TABLE player_features (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    feature_type INTEGER NOT NULL,
    opened_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, feature_type)
);
CREATE TABLE player_badges (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    badge TEXT NOT NULL,
    count INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, badge)
);
CREATE TABLE player_daily_counters (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    counter TEXT NOT NULL,
    day INTEGER NOT NULL,
    count INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (user_id, counter)
);
CREATE TABLE player_login_days (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    day INTEGER NOT NULL,
    PRIMARY KEY (user_id, day)
);
CREATE TABLE player_seen_flags (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    flag TEXT NOT NULL,
    seen_at INTEGER NOT NULL,
    PRIMARY KEY (user_id, flag)
);
)sql",
    // 4: the next stamina refill step (Unix microseconds), and the game day a pending quest's
    // resume count belongs to (a count of an earlier day is no count).
    R"sql(
ALTER TABLE players ADD COLUMN ap_recharge_at INTEGER NOT NULL DEFAULT 0;
ALTER TABLE pending_quests ADD COLUMN count_day INTEGER NOT NULL DEFAULT 0;
)sql",
    // 5: the characters released and not yet presented, in the order released.
    R"sql(
CREATE TABLE player_new_characters (
    user_id TEXT NOT NULL REFERENCES accounts(user_id) ON DELETE CASCADE,
    position INTEGER PRIMARY KEY AUTOINCREMENT,
    character_id INTEGER NOT NULL
);
)sql",
    // 6: the player's answers to the store-review prompt: the last (1 review, 2 declined), the
    // declines so far and when the last came (Unix seconds).
    R"sql(
CREATE TABLE player_reviews (
    user_id TEXT PRIMARY KEY REFERENCES accounts(user_id) ON DELETE CASCADE,
    status INTEGER NOT NULL,
    declines INTEGER NOT NULL,
    answered_at INTEGER NOT NULL
);
)sql",
};
// Follows the length of the list, so appending a migration raises it without a further edit. With
// the six entries above it is 6.
constexpr int kSchemaVersion = static_cast<int>(std::size(kMigrations));

using Value = std::variant<std::int64_t, std::string>;

// One prepared statement with its parameters bound in order.
class Statement {
  public:
    // Parameters match the question marks by position. One too many fails at its bind, but one too
    // few goes unnoticed: the unbound mark counts as NULL, and a comparison with NULL matches no
    // row.
    Statement(sqlite3* db, const char* sql, std::initializer_list<Value> parameters) : db_(db) {
        // Compiles just the first statement of the text, which is why the migrations, with several
        // statements each, go through Execute instead.
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) Fail();
        // SQLite counts parameters from 1 but result columns from 0, so the readers below start at
        // 0.
        int index = 1;
        for (const Value& parameter : parameters) {
            // Text is bound up to its first NUL character. SQLITE_TRANSIENT makes SQLite take its
            // own copy, which is needed because the parameter list is gone by the time Step runs.
            const int rc =
                std::holds_alternative<std::int64_t>(parameter)
                    ? sqlite3_bind_int64(statement_, index, std::get<std::int64_t>(parameter))
                    : sqlite3_bind_text(statement_, index, std::get<std::string>(parameter).c_str(), -1,
                                        SQLITE_TRANSIENT);
            if (rc != SQLITE_OK) Fail();
            ++index;
        }
    }
    // Finalizing also ends the read that an unfinished SELECT keeps open, so the scope of a
    // Statement limits how long it holds on to the database.
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // True while there is a row to read.
    bool Step() {
        // Three outcomes: a row, the end, or an error. A lock still held by another connection
        // after the busy timeout counts as an error and throws.
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Fail();
        return false;
    }
    // For 64-bit values such as times and equipment uids. A NULL column reads as 0.
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    // Keeps just the low 32 bits of the stored value, so it suits small numbers but not
    // microsecond times.
    int Int(int column) const { return sqlite3_column_int(statement_, column); }
    std::string Text(int column) const {
        // The pointer belongs to SQLite and is valid only until the next step or the finalize,
        // hence the copy into a string. A NULL column becomes empty text.
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

  private:
    // The message describes the latest failure on the connection, so this has to be called before
    // any other SQLite call on it.
    [[noreturn]] void Fail() const { throw StoreError(std::string("backend store: ") + sqlite3_errmsg(db_)); }

    // Borrowed from the store, which has to keep the connection open while the statement lives.
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// For statements without a result. One step is enough, as an INSERT, UPDATE or DELETE runs to its
// end in it. How many rows changed is not reported, so an UPDATE for an unknown user passes
// silently.
void Run(sqlite3* db, const char* sql, std::initializer_list<Value> parameters) {
    Statement statement(db, sql, parameters);
    statement.Step();
}

// First column of the first row. An empty optional means that no row matched, whereas a NULL in a
// matching row comes back as empty text.
std::optional<std::string> FirstText(sqlite3* db, const char* sql, std::initializer_list<Value> parameters) {
    Statement statement(db, sql, parameters);
    if (!statement.Step()) return std::nullopt;
    return statement.Text(0);
}

}  // namespace

BackendStore::~BackendStore() {
    Close();
}

// Goes from folder to lock to database to migrations, and each step relies on the one before. A
// failure undoes the handles taken so far through Close and puts a message in error, which may be
// null.
bool BackendStore::Open(const std::string& folder, std::string* error) {
    // Lets an open store be opened again. Without it the old descriptor would still hold the lock,
    // and flock would refuse the new one even within the same process.
    Close();
    // Selects the overload that reports through ec instead of throwing. A folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        if (error) *error = "cannot create the back-end data folder " + folder;
        return false;
    }
    // One server per folder: a second would see its calls fail on the first one's locks.
    const std::string lockPath = (std::filesystem::path(folder) / kLockFileName).string();
    // O_CLOEXEC keeps the descriptor out of programs started by this process; an inherited copy
    // would hold the folder's lock even after the server has ended.
    lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other server to stop. The
    // lock lasts as long as the descriptor is open, so the system also drops it when the process
    // dies.
    if (lockFd_ < 0 || ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        if (error)
            *error = "the back-end data folder " + folder +
                     " is in use by another korvo-server; stop it or give this one another folder";
        Close();
        return false;
    }
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // FULLMUTEX lets several threads call on this one connection. It guards single SQLite calls,
    // not whole transactions: a statement from another thread during a Transaction becomes part of
    // it.
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually leaves a handle even when opening fails. The message has to be read from
        // it before Close releases it.
        if (error) *error = "cannot open the back-end database " + path + ": " + sqlite3_errmsg(db_);
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        Execute("PRAGMA foreign_keys = ON");
        // With a write-ahead log, readers and a writer do not block each other. The mode cannot be
        // changed inside a transaction, so this too stands outside the migrations.
        Execute("PRAGMA journal_mode = WAL");
        // A newly created database reports version 0 and therefore runs the whole list.
        const int found = SchemaVersion();
        // Checked before any migration runs, so that a database with unknown tables keeps its
        // schema. With six migrations a 7 is refused, while a 6 passes and the loop below has
        // nothing to do.
        if (found > kSchemaVersion || found < 0) {
            if (error)
                *error = "the back-end database " + path + " has schema version " + std::to_string(found) +
                         ", which this korvo-server (versions up to " + std::to_string(kSchemaVersion) +
                         ") does not know; run a newer korvo-server or remove the data folder";
            Close();
            return false;
        }
        // Versions count from 1 and the array from 0. A store at version 3 runs migrations 4, 5
        // and 6, which are kMigrations[3] to kMigrations[5].
        for (int next = found + 1; next <= kSchemaVersion; ++next)
            Transaction([this, next] {
                Execute(kMigrations[next - 1]);
                Execute(("PRAGMA user_version = " + std::to_string(next)).c_str());
            });
    } catch (const StoreError& failure) {
        // The failed migration has already been rolled back by Transaction here; the ones before
        // it stay committed.
        if (error) *error = failure.what();
        Close();
        return false;
    }
    return true;
}

int BackendStore::SchemaVersion() {
    Statement version(db_, "PRAGMA user_version", {});
    return version.Step() ? version.Int(0) : 0;
}

// May be called repeatedly and on a half-opened store, because each handle is checked and then
// reset. The database is closed before the lock is released, so that another server cannot get
// into the folder while this one is still closing its files.
void BackendStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

void BackendStore::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied first, because the next line frees the buffer that SQLite allocated for the
        // message.
        const std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw StoreError("backend store: " + text);
    }
}

// Runs body so that its writes are kept together or not at all; any exception from it rolls them
// back and goes on to the caller. Calls do not nest: a second BEGIN on the connection fails with
// StoreError.
void BackendStore::Transaction(const std::function<void()>& body) {
    // IMMEDIATE takes the write lock at the start. A plain BEGIN would take it at the first write,
    // where body could fail after having already read and decided.
    Execute("BEGIN IMMEDIATE");
    try {
        body();
    } catch (...) {
        // Calls SQLite directly and ignores the result. SQLite may already have rolled back by
        // itself after some errors, and a throw from Execute here would replace the exception that
        // tells the real cause.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    Execute("COMMIT");
}

std::optional<std::string> BackendStore::AccountOfDevice(const std::string& deviceHash) {
    return FirstText(db_, "SELECT user_id FROM devices WHERE device_hash = ?", {deviceHash});
}

// Both values have to match. An account without a stored token hash is not found even by the right
// platform id, since NULL equals nothing in SQL.
std::optional<std::string> BackendStore::AccountOfPlatformLink(const std::string& platformAccountId,
                                                               const std::string& tokenHash) {
    return FirstText(db_,
                     "SELECT user_id FROM accounts WHERE platform_account_id = ? AND platform_token_hash = ?",
                     {platformAccountId, tokenHash});
}

std::optional<std::string> BackendStore::AccountOfSession(const std::string& tokenHash) {
    return FirstText(db_, "SELECT user_id FROM sessions WHERE token_hash = ?", {tokenHash});
}

bool BackendStore::AccountExists(const std::string& userId) {
    return FirstText(db_, "SELECT user_id FROM accounts WHERE user_id = ?", {userId}).has_value();
}

// The row has to exist before devices, sessions or player data can refer to it. The platform
// columns stay NULL until LinkPlatformAccount; the UNIQUE on platform_account_id allows any number
// of NULLs. A user id already in use throws.
void BackendStore::CreateAccount(const std::string& userId, std::int64_t now) {
    Run(db_, "INSERT INTO accounts (user_id, created_at) VALUES (?, ?)", {userId, now});
}

// A device belongs to one account at a time: binding a known device again moves it to the new
// account. One account may have many devices.
void BackendStore::BindDevice(const std::string& deviceHash, const std::string& userId) {
    Run(db_, "INSERT OR REPLACE INTO devices (device_hash, user_id) VALUES (?, ?)", {deviceHash, userId});
}

bool BackendStore::DeviceBelongsTo(const std::string& deviceHash, const std::string& userId) {
    // An unknown device gives an empty optional, which is unequal to any user id.
    return AccountOfDevice(deviceHash) == userId;
}

// Replaces an earlier link of the same account. If the platform account is already linked to
// another user, the UNIQUE column makes this throw and both links stay as they were.
void BackendStore::LinkPlatformAccount(const std::string& userId, const std::string& platformAccountId,
                                       const std::string& tokenHash) {
    Run(db_, "UPDATE accounts SET platform_account_id = ?, platform_token_hash = ? WHERE user_id = ?",
        {platformAccountId, tokenHash, userId});
}

void BackendStore::AddSession(const std::string& tokenHash, const std::string& userId, std::int64_t now) {
    Run(db_, "INSERT INTO sessions (token_hash, user_id, created_at) VALUES (?, ?, ?)",
        {tokenHash, userId, now});
}

// One DELETE is enough because the player tables cascade from accounts, and the deck contents
// cascade in turn from player_decks. The answers table has no such reference; its rows stay until
// StoreAnswer removes them by age.
void BackendStore::DeleteAccount(const std::string& userId) {
    Run(db_, "DELETE FROM accounts WHERE user_id = ?", {userId});
}

// Columns are read by position, so a change to the SELECT list has to be matched in the numbers
// below. An account without a player row gives an empty optional.
std::optional<PlayerRecord> BackendStore::Player(const std::string& userId) {
    Statement statement(
        db_,
        "SELECT name, transfer_code, ap, max_ap, user_level, user_experience, tutorial_progress, "
        "stone_paid, stone_unpaid, gold, ap_recharge_at FROM players WHERE user_id = ?",
        {userId});
    if (!statement.Step()) return std::nullopt;
    PlayerRecord player;
    player.userId = userId;
    player.name = statement.Text(0);
    player.transferCode = statement.Text(1);
    player.ap = statement.Int(2);
    player.maxAp = statement.Int(3);
    player.userLevel = statement.Int(4);
    player.userExperience = statement.Int(5);
    player.tutorialProgress = statement.Int(6);
    player.stonePaid = statement.Int(7);
    player.stoneUnpaid = statement.Int(8);
    player.gold = statement.Int(9);
    // Read as 64 bits: Unix time in microseconds does not fit in an int.
    player.apRechargeAt = statement.Integer(10);
    return player;
}

// The column list, the question marks and the values have to keep the same order, twelve of each.
// A second player for the same user throws on the primary key.
void BackendStore::CreatePlayer(const PlayerRecord& player) {
    Run(db_,
        "INSERT INTO players (user_id, name, transfer_code, ap, max_ap, user_level, user_experience, "
        "tutorial_progress, stone_paid, stone_unpaid, gold, ap_recharge_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {player.userId, player.name, player.transferCode, std::int64_t{player.ap}, std::int64_t{player.maxAp},
         std::int64_t{player.userLevel}, std::int64_t{player.userExperience},
         std::int64_t{player.tutorialProgress}, std::int64_t{player.stonePaid},
         std::int64_t{player.stoneUnpaid}, std::int64_t{player.gold}, player.apRechargeAt});
}

// Value and next refill step are written in one statement so that they cannot get out of step. The
// amount is stored as given, without comparing it with max_ap.
void BackendStore::SetStamina(const std::string& userId, int ap, std::int64_t apRechargeAt) {
    Run(db_, "UPDATE players SET ap = ?, ap_recharge_at = ? WHERE user_id = ?",
        {std::int64_t{ap}, apRechargeAt, userId});
}

// Takes the new totals, not the amounts to add or subtract.
void BackendStore::SetGems(const std::string& userId, int paid, int unpaid) {
    Run(db_, "UPDATE players SET stone_paid = ?, stone_unpaid = ? WHERE user_id = ?",
        {std::int64_t{paid}, std::int64_t{unpaid}, userId});
}

// Saves just the columns listed. Changes to name, transferCode, maxAp or tutorialProgress in the
// record are not written; in this class CreatePlayer alone stores those.
void BackendStore::UpdatePlayer(const PlayerRecord& player) {
    Run(db_,
        "UPDATE players SET ap = ?, ap_recharge_at = ?, user_level = ?, user_experience = ?, gold = ?, "
        "stone_paid = ?, stone_unpaid = ? WHERE user_id = ?",
        {std::int64_t{player.ap}, player.apRechargeAt, std::int64_t{player.userLevel},
         std::int64_t{player.userExperience}, std::int64_t{player.gold}, std::int64_t{player.stonePaid},
         std::int64_t{player.stoneUnpaid}, player.userId});
}

// Returns the count together with the day it belongs to and leaves it to the caller to compare
// that day with the current one. A counter not yet stored gives a default DailyCount.
BackendStore::DailyCount BackendStore::DailyCounter(const std::string& userId, const std::string& counter) {
    Statement statement(db_, "SELECT count, day FROM player_daily_counters WHERE user_id = ? AND counter = ?",
                        {userId, counter});
    if (!statement.Step()) return {};
    return {statement.Int(0), statement.Integer(1)};
}

// The key is user and counter without the day, so a new day's value overwrites the old one and no
// history builds up.
void BackendStore::SetDailyCounter(const std::string& userId, const std::string& counter, DailyCount value) {
    Run(db_,
        "INSERT OR REPLACE INTO player_daily_counters (user_id, counter, day, count) VALUES (?, ?, ?, ?)",
        {userId, counter, value.day, std::int64_t{value.count}});
}

void BackendStore::SetCurrencies(const std::string& userId, int stonePaid, int stoneUnpaid, int gold) {
    Run(db_, "UPDATE players SET stone_paid = ?, stone_unpaid = ?, gold = ? WHERE user_id = ?",
        {std::int64_t{stonePaid}, std::int64_t{stoneUnpaid}, std::int64_t{gold}, userId});
}

// Collects the holdings with one query per table. An unknown user gives empty holdings, not an
// error. To be sure that the parts agree with each other while others write, call it inside
// Transaction.
PlayerHoldings BackendStore::Holdings(const std::string& userId) {
    PlayerHoldings holdings;
    // Characters and assists have tables of the same shape, so one reader serves both. The four
    // selected columns have to follow the field order of OwnedCharacter.
    const auto characters = [&](const char* sql, std::vector<OwnedCharacter>& into) {
        Statement statement(db_, sql, {userId});
        while (statement.Step())
            into.push_back({statement.Int(0), statement.Int(1), statement.Int(2), statement.Int(3)});
    };
    characters(
        "SELECT character_id, level, experience, awakening FROM player_characters WHERE user_id = ? "
        "ORDER BY character_id",
        holdings.characters);
    characters(
        "SELECT assist_id, level, experience, awakening FROM player_assists WHERE user_id = ? "
        "ORDER BY assist_id",
        holdings.assists);
    {
        Statement items(db_, "SELECT item_id, count FROM player_items WHERE user_id = ? ORDER BY item_id",
                        {userId});
        while (items.Step())
            holdings.items.emplace(items.Int(0), items.Int(1));
    }
    {
        Statement pieces(db_,
                         "SELECT equipment_uid, equipment_id, level, rarity, locked FROM player_equipment "
                         "WHERE user_id = ? ORDER BY equipment_uid",
                         {userId});
        while (pieces.Step())
            holdings.equipment.push_back(
                {pieces.Integer(0), pieces.Int(1), pieces.Int(2), pieces.Int(3), pieces.Int(4) != 0});
    }
    {
        // Decks are loaded before their contents, because the rows read below are attached to a
        // deck already in the list.
        Statement decks(db_,
                        "SELECT deck_number, name FROM player_decks WHERE user_id = ? ORDER BY deck_number",
                        {userId});
        while (decks.Step()) {
            DeckRecord& deck = holdings.decks.emplace_back();
            deck.number = decks.Int(0);
            deck.name = decks.Text(1);
        }
        // The slot serves just for sorting; its number is not kept. Slots 1, 2 and 3 become
        // indexes 0, 1 and 2, and a gap would close up: members in slots 1 and 3 would come back
        // at indexes 0 and 1.
        Statement members(db_,
                          "SELECT deck_number, character_id FROM player_deck_members WHERE user_id = ? "
                          "ORDER BY deck_number, slot",
                          {userId});
        while (members.Step())
            for (DeckRecord& deck : holdings.decks)
                if (deck.number == members.Int(0)) deck.characters.push_back(members.Int(1));
        // The pointer it returns stays good because no deck is added to the list after this point.
        // Null means no deck of that number, and the loops below then skip the row.
        const auto deckOf = [&holdings](int number) -> DeckRecord* {
            for (DeckRecord& deck : holdings.decks)
                if (deck.number == number) return &deck;
            return nullptr;
        };
        // Needs no ORDER BY, as each row names its own place. A row with deck 2, slot 1, category
        // 3 and uid 40 sets worn[1][3] = 40 in deck 2; the entry for the slot is created on first
        // use.
        Statement worn(db_,
                       "SELECT deck_number, slot, category, equipment_uid FROM player_deck_worn_pieces "
                       "WHERE user_id = ?",
                       {userId});
        while (worn.Step())
            if (DeckRecord* deck = deckOf(worn.Int(0)))
                deck->worn[worn.Int(1)][worn.Int(2)] = worn.Integer(3);
        Statement resonance(
            db_,
            "SELECT deck_number, slot, resonance_slot, equipment_uid FROM player_deck_resonance "
            "WHERE user_id = ?",
            {userId});
        while (resonance.Step())
            if (DeckRecord* deck = deckOf(resonance.Int(0)))
                deck->resonance[resonance.Int(1)][resonance.Int(2)] = resonance.Integer(3);
        Statement assists(
            db_, "SELECT deck_number, slot, assist_id FROM player_deck_assists WHERE user_id = ?", {userId});
        while (assists.Step())
            if (DeckRecord* deck = deckOf(assists.Int(0))) deck->assists[assists.Int(1)] = assists.Int(2);
    }
    {
        Statement stages(db_,
                         "SELECT stage_id, play_count, clear_count, first_reward_received FROM player_stages "
                         "WHERE user_id = ? ORDER BY stage_id",
                         {userId});
        while (stages.Step())
            holdings.stages.push_back({stages.Int(0), stages.Int(1), stages.Int(2), stages.Int(3) != 0});
    }
    Statement features(
        db_, "SELECT feature_type FROM player_features WHERE user_id = ? ORDER BY feature_type", {userId});
    while (features.Step())
        holdings.features.push_back(features.Int(0));
    return holdings;
}

// Gives 0 for a player without characters.
int BackendStore::LowestCharacterId(const std::string& userId) {
    Statement statement(
        db_, "SELECT character_id FROM player_characters WHERE user_id = ? ORDER BY character_id LIMIT 1",
        {userId});
    return statement.Step() ? statement.Int(0) : 0;
}

// Replaces the stored holdings completely: what is missing from the argument is deleted. It runs
// many separate statements, so call it inside Transaction; otherwise an error midway leaves the
// old rows gone and the new ones incomplete. Rows that carry a time get now, including those for
// things the player already had.
void BackendStore::SetHoldings(const std::string& userId, const PlayerHoldings& holdings, std::int64_t now) {
    // The four tables of deck contents are not listed because deleting from player_decks cascades
    // to them. Counters, flags, badges and login days are not part of the holdings and stay.
    for (const char* table : {"player_characters", "player_assists", "player_items", "player_equipment",
                              "player_decks", "player_stages", "player_features"}) {
        // A table name cannot be a bound parameter, so it is joined into the text; the names come
        // just from the list above.
        const std::string sql = std::string("DELETE FROM ") + table + " WHERE user_id = ?";
        Run(db_, sql.c_str(), {userId});
    }
    for (const OwnedCharacter& character : holdings.characters)
        Run(db_,
            "INSERT INTO player_characters (user_id, character_id, level, experience, awakening, "
            "obtained_at) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {userId, std::int64_t{character.id}, std::int64_t{character.level},
             std::int64_t{character.experience}, std::int64_t{character.awakening}, now});
    for (const OwnedCharacter& assist : holdings.assists)
        Run(db_,
            "INSERT INTO player_assists (user_id, assist_id, level, experience, awakening, obtained_at) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {userId, std::int64_t{assist.id}, std::int64_t{assist.level}, std::int64_t{assist.experience},
             std::int64_t{assist.awakening}, now});
    // A negative count violates the table's CHECK and throws.
    for (const auto& [itemId, count] : holdings.items)
        Run(db_, "INSERT INTO player_items (user_id, item_id, count) VALUES (?, ?, ?)",
            {userId, std::int64_t{itemId}, std::int64_t{count}});
    for (const OwnedEquipment& piece : holdings.equipment)
        Run(db_,
            "INSERT INTO player_equipment (user_id, equipment_uid, equipment_id, level, rarity, locked, "
            "obtained_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {userId, piece.uid, std::int64_t{piece.id}, std::int64_t{piece.level}, std::int64_t{piece.rarity},
             std::int64_t{piece.locked ? 1 : 0}, now});
    for (const DeckRecord& deck : holdings.decks) {
        // Has to come before the deck's contents, whose foreign key refers to this row. The table
        // accepts deck numbers 1 to 5; another number throws.
        Run(db_, "INSERT INTO player_decks (user_id, deck_number, name) VALUES (?, ?, ?)",
            {userId, std::int64_t{deck.number}, deck.name});
        // The database counts slots from 1 and the vector from 0, so two members at indexes 0 and
        // 1 are stored in slots 1 and 2. Holdings relies on that order to rebuild the list.
        for (std::size_t slot = 0; slot < deck.characters.size(); ++slot)
            Run(db_,
                "INSERT INTO player_deck_members (user_id, deck_number, slot, character_id) VALUES (?, ?, ?, "
                "?)",
                {userId, std::int64_t{deck.number}, static_cast<std::int64_t>(slot + 1),
                 std::int64_t{deck.characters[slot]}});
        // Here slot and category are map keys and are stored unchanged, without the shift by one
        // used for members. A slot with no pieces writes no row and so is absent when read back.
        // The uid is not checked against player_equipment, as no foreign key ties them.
        for (const auto& [slot, pieces] : deck.worn)
            for (const auto& [category, uid] : pieces)
                Run(db_,
                    "INSERT INTO player_deck_worn_pieces (user_id, deck_number, slot, category, "
                    "equipment_uid) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {userId, std::int64_t{deck.number}, std::int64_t{slot}, std::int64_t{category}, uid});
        for (const auto& [slot, pieces] : deck.resonance)
            for (const auto& [resonanceSlot, uid] : pieces)
                Run(db_,
                    "INSERT INTO player_deck_resonance (user_id, deck_number, slot, resonance_slot, "
                    "equipment_uid) "
                    "VALUES (?, ?, ?, ?, ?)",
                    {userId, std::int64_t{deck.number}, std::int64_t{slot}, std::int64_t{resonanceSlot},
                     uid});
        for (const auto& [slot, assistId] : deck.assists)
            Run(db_,
                "INSERT INTO player_deck_assists (user_id, deck_number, slot, assist_id) VALUES (?, ?, ?, ?)",
                {userId, std::int64_t{deck.number}, std::int64_t{slot}, std::int64_t{assistId}});
    }
    for (const StageProgress& stage : holdings.stages)
        Run(db_,
            "INSERT INTO player_stages (user_id, stage_id, play_count, clear_count, first_reward_received) "
            "VALUES (?, ?, ?, ?, ?)",
            {userId, std::int64_t{stage.stageId}, std::int64_t{stage.playCount},
             std::int64_t{stage.clearCount}, std::int64_t{stage.firstRewardReceived ? 1 : 0}});
    for (int feature : holdings.features)
        Run(db_, "INSERT INTO player_features (user_id, feature_type, opened_at) VALUES (?, ?, ?)",
            {userId, std::int64_t{feature}, now});
}

// Reads the integer as text, so a stored 1 compares equal to "1". A flag that was never set gives
// an empty optional and therefore false.
bool BackendStore::Flag(const std::string& userId, const std::string& flag) {
    return FirstText(db_, "SELECT value FROM player_flags WHERE user_id = ? AND flag = ?", {userId, flag}) ==
           "1";
}

// Clearing a flag stores a 0 instead of deleting the row; Flag gives false for both.
void BackendStore::SetFlag(const std::string& userId, const std::string& flag, bool value) {
    Run(db_, "INSERT OR REPLACE INTO player_flags (user_id, flag, value) VALUES (?, ?, ?)",
        {userId, flag, std::int64_t{value ? 1 : 0}});
}

std::vector<std::string> BackendStore::SeenFlags(const std::string& userId) {
    std::vector<std::string> flags;
    Statement statement(db_, "SELECT flag FROM player_seen_flags WHERE user_id = ? ORDER BY flag", {userId});
    while (statement.Step())
        flags.push_back(statement.Text(0));
    return flags;
}

// OR IGNORE keeps the first row, so seeing the same flag again does not change seen_at. It does
// not cover foreign keys: an unknown user still throws.
void BackendStore::SetSeen(const std::string& userId, const std::string& flag, std::int64_t now) {
    Run(db_, "INSERT OR IGNORE INTO player_seen_flags (user_id, flag, seen_at) VALUES (?, ?, ?)",
        {userId, flag, now});
}

std::optional<ReviewAnswers> BackendStore::Review(const std::string& userId) {
    Statement statement(db_, "SELECT status, declines, answered_at FROM player_reviews WHERE user_id = ?",
                        {userId});
    if (!statement.Step()) return std::nullopt;
    return ReviewAnswers{statement.Int(0), statement.Int(1), statement.Integer(2)};
}

void BackendStore::RecordReviewAnswer(const std::string& userId, int status, bool declined,
                                      std::int64_t now) {
    // The REPLACE below rewrites the whole row, so the earlier count has to be read and carried
    // over. With one decline stored, another decline writes 2 and any other answer writes 1 again.
    // Read and write are two statements; Transaction keeps them together.
    const int declines = Review(userId).value_or(ReviewAnswers{}).declines + (declined ? 1 : 0);
    Run(db_,
        "INSERT OR REPLACE INTO player_reviews (user_id, status, declines, answered_at) VALUES (?, ?, ?, ?)",
        {userId, std::int64_t{status}, std::int64_t{declines}, now});
}

std::vector<int> BackendStore::NewCharacters(const std::string& userId) {
    std::vector<int> ids;
    Statement statement(
        db_, "SELECT character_id FROM player_new_characters WHERE user_id = ? ORDER BY position", {userId});
    while (statement.Step())
        ids.push_back(statement.Int(0));
    return ids;
}

// SQLite assigns position from a counter that rises and does not reuse numbers, so a later
// character sorts after the earlier ones even once those are cleared. Queuing the same character
// twice lists it twice.
void BackendStore::QueueNewCharacter(const std::string& userId, int characterId) {
    Run(db_, "INSERT INTO player_new_characters (user_id, character_id) VALUES (?, ?)",
        {userId, std::int64_t{characterId}});
}

// Empties the whole queue, including characters added since the caller last read it.
void BackendStore::ClearNewCharacters(const std::string& userId) {
    Run(db_, "DELETE FROM player_new_characters WHERE user_id = ?", {userId});
}

// Returns the row as stored. Whether the quest has expired, or its resume count belongs to an
// earlier day, is left to the caller, who gets expiresAt and countDay for that.
std::optional<PendingQuest> BackendStore::PendingQuestOf(const std::string& userId) {
    Statement statement(db_,
                        "SELECT stage_id, continue_type, deck_number, started_at, expires_at, count_by_day, "
                        "continue_limit_count, count_day FROM pending_quests WHERE user_id = ?",
                        {userId});
    if (!statement.Step()) return std::nullopt;
    PendingQuest quest;
    quest.stageId = statement.Int(0);
    quest.continueType = statement.Int(1);
    quest.deckNumber = statement.Int(2);
    quest.startedAt = statement.Integer(3);
    quest.expiresAt = statement.Integer(4);
    quest.countByDay = statement.Int(5);
    quest.continueLimitCount = statement.Int(6);
    quest.countDay = statement.Integer(7);
    return quest;
}

// The user id is the primary key, so a player has at most one pending quest and a new one takes
// the place of the old.
void BackendStore::SetPendingQuest(const std::string& userId, const PendingQuest& quest) {
    Run(db_,
        "INSERT OR REPLACE INTO pending_quests (user_id, stage_id, continue_type, deck_number, started_at, "
        "expires_at, count_by_day, continue_limit_count, count_day) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {userId, std::int64_t{quest.stageId}, std::int64_t{quest.continueType},
         std::int64_t{quest.deckNumber}, quest.startedAt, quest.expiresAt, std::int64_t{quest.countByDay},
         std::int64_t{quest.continueLimitCount}, quest.countDay});
}

void BackendStore::ClearPendingQuest(const std::string& userId) {
    Run(db_, "DELETE FROM pending_quests WHERE user_id = ?", {userId});
}

// Gives back the function, body hash and user along with the answer, so the caller can compare
// them with the call at hand. Age is not checked: an old answer is found until StoreAnswer removes
// it.
std::optional<StoredAnswer> BackendStore::Answer(const std::string& requestId) {
    Statement statement(db_, "SELECT function, body_hash, user_id, answer FROM answers WHERE request_id = ?",
                        {requestId});
    if (!statement.Step()) return std::nullopt;
    return StoredAnswer{statement.Text(0), statement.Text(1), statement.Text(2), statement.Text(3)};
}

void BackendStore::StoreAnswer(const std::string& requestId, const StoredAnswer& answer, std::int64_t now) {
    // Old answers are removed here and nowhere else in this class. With now at 200000 the limit is
    // 113600: a row from 113599 goes, one from 113600 stays. Doing this first also frees the id of
    // an expired answer, which would otherwise make the INSERT fail.
    Run(db_, "DELETE FROM answers WHERE created_at < ?", {now - kAnswerLifetimeSeconds});
    // A plain INSERT, so a second answer for a request id that is still stored throws instead of
    // overwriting the first.
    Run(db_,
        "INSERT INTO answers (request_id, function, body_hash, user_id, answer, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {requestId, answer.function, answer.bodyHash, answer.userId, answer.answer, now});
}

}  // namespace localserver
