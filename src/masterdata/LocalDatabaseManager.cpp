/*
 * Keeps the local master-data database up to date and runs selects on it. InitializeAsync sets the
 * order: CheckMasterDataDownloadNow compares the remote hash with the saved one and notes hash and
 * size, DownloadMasterToStorage checks the new file against them, and SQLiteConnection opens it. A
 * select takes two steps: a builder returns a Statement with the SQL, its parameters and any
 * complaint about the names, and RunSelect refuses it or runs it on _connection. A failed select
 * logs a warning and returns false instead of throwing.
 */
#include "masterdata/LocalDatabaseManager.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include "core/save/SaveDataManager.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtil.h"
#include "masterdata/ContentDeliveryManager.h"
#include "masterdata/DownloadManager.h"
#include "masterdata/SqlCipherDatabase.h"
#include "masterdata/tables/AppTables.h"

namespace Orvex {

namespace {

constexpr std::string_view kTag = "[LocalDatabaseManager] ";

bool IsIdentifier(std::string_view name) {
    // Names are pasted into SQL text, so only plain ASCII words pass: tap_item2 does, while
    // 2items, tap-item and an empty name do not.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// The first name that is not an identifier, quoted for the log; empty when all are.
std::string FirstInvalid(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
        if (!IsIdentifier(name)) return "not a table or column name: \"" + std::string(name) + "\"";
    return {};
}

// 64 hexadecimal digits: a SHA-256 written out.
bool IsSha256Hex(std::string_view hash) {
    if (hash.size() != 64) return false;
    for (char c : hash)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

const char* Order(bool asc) {
    return asc ? " ORDER BY id ASC" : " ORDER BY id DESC";
}

}  // namespace

LocalDatabaseManager::LocalDatabaseManager(LocalDatabaseOptions options) : options_(std::move(options)) {}

LocalDatabaseManager::~LocalDatabaseManager() = default;

std::string LocalDatabaseManager::downloadPath() const {
    return engine::Application::persistentDataPath() + "/" + std::string(MasterFileName);
}

engine::Task<void> LocalDatabaseManager::InitializeAsync() {
    const std::string path = downloadPath();
    std::string error;
    if (!engine::FileUtil::CreateDirectories(path.substr(0, path.rfind('/')), &error))
        throw std::runtime_error(std::string(kTag) + "cannot create the data folder: " + error);

    const bool changed = co_await CheckMasterDataDownloadNow();
    // With saved hash aa, a remote bb leads to a download and a remote aa opens the local copy. No
    // remote hash counts as unchanged, so an existing file still serves; a missing file is
    // downloaded in either case.
    if (!changed && engine::FileUtil::IsFile(path)) {
        SQLiteConnection(path, options_.password);
        if (_connection->CheckReadable(&error)) co_return;
        // A damaged local copy would otherwise be kept for as long as the remote hash stays the same.
        engine::Debug::LogWarning(std::string(kTag) + "the local master-data file does not read (" + error +
                                  "); downloading it again");
    }
    // The old connection is dropped before the download replaces the file under it.
    SQLiteClose();
    co_await DownloadMasterToStorage();
    SQLiteConnection(path, options_.password);
    // Saved last, so a download or an opening that throws never records the new hash. Without a
    // remote hash an empty string is saved, which differs from whatever hash the service reports
    // later and so leads to a download then.
    SaveDataManager::Instance()->SaveData(MasterFileName, _remoteMasterHash.value_or(""));
}

engine::Task<bool> LocalDatabaseManager::CheckMasterDataDownloadNow() {
    const std::shared_ptr<ContentDeliveryManager> delivery = ContentDeliveryManager::Instance();
    const std::string url = delivery->GetMasterHashUrl(MasterFileName);
    const std::optional<ContentDeliveryManager::MasterHashDataResponse> record =
        co_await delivery->GetMasterDataEntry(url, options_.timeouts);
    // A missing key also reads as 0, so 0 is not taken as a size to check against.
    if (record && record->ContentSize > 0)
        remoteContentSize_ = static_cast<std::uint64_t>(record->ContentSize);
    const std::string remote = record ? record->ContentHash.value_or("") : std::string();
    if (remote.empty()) co_return false;
    _remoteMasterHash = remote;
    const std::string saved = SaveDataManager::Instance()->GetData(MasterFileName);
    co_return remote != saved;
}

engine::Task<void> LocalDatabaseManager::DownloadMasterToStorage() {
    const std::shared_ptr<ContentDeliveryManager> delivery = ContentDeliveryManager::Instance();
    std::string url = delivery->GetMasterDataUrl(MasterFileName);
    std::string key = delivery->GetAuthorizedKey();
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads) throw std::runtime_error(std::string(kTag) + "no DownloadManager is loaded");

    DownloadChecks checks;
    checks.size = remoteContentSize_;
    // Only 64 hexadecimal digits, the 32 bytes of a SHA-256, can be compared with the digest of
    // the body. A hash of another form still serves to detect a change.
    if (_remoteMasterHash && IsSha256Hex(*_remoteMasterHash)) checks.sha256 = _remoteMasterHash;
    checks.maxBytes = options_.downloadMaxBytes;
    // The callback captures this and runs during the download, so the manager must live until that
    // ends.
    checks.verify = [this](const std::string& temporary, std::string* error) {
        return ReadsAsTheDatabase(temporary, error);
    };
    RequestTimeouts timeouts = options_.timeouts;
    timeouts.total = options_.downloadTimeLimit;
    co_await downloads->DownloadFile(std::move(url), downloadPath(), std::move(key), timeouts,
                                     std::move(checks));
}

// Opens the file through a database object of its own, read-only, so _connection is not involved
// and a file that fails here is refused before it replaces the target.
bool LocalDatabaseManager::ReadsAsTheDatabase(const std::string& path, std::string* error) const {
    SqlCipherDatabase database;
    if (!database.Open(path, options_.password, options_.cipher, SqlCipherDatabase::OpenMode::ReadOnly,
                       error) ||
        !database.CheckReadable(error))
        return false;
    KorvoMasterData::MasterVersions row;
    // The rows are all read into the same object, since only the success of reading matters.
    // Setters made by Bind cast the void pointer straight to the class that declares the member,
    // so it must be the address of the Columns part.
    return database.Select(
        "SELECT * FROM versions", {}, KorvoMasterData::MasterVersions::Schema(),
        [&row]() -> void* { return static_cast<KorvoMasterData::MasterVersions::Columns*>(&row); }, error);
}

void LocalDatabaseManager::SQLiteConnection(const std::string& path, const std::string& password) {
    // Opened aside and moved in only on success, so a failed open leaves the previous connection
    // in place.
    auto connection = std::make_unique<SqlCipherDatabase>();
    std::string error;
    if (!connection->Open(path, password, options_.cipher, SqlCipherDatabase::OpenMode::ReadWrite, &error))
        throw std::runtime_error(std::string(kTag) + error);
    _connection = std::move(connection);
}

void LocalDatabaseManager::SQLiteClose() {
    _connection.reset();
}

bool LocalDatabaseManager::IsConnected() const {
    return _connection && _connection->IsOpen();
}

// The saved hash stays, yet the next InitializeAsync downloads again because it also tests that
// the file exists.
void LocalDatabaseManager::DeleteDownloadFile() {
    std::string error;
    if (!engine::FileUtil::DeleteFile(downloadPath(), &error))
        engine::Debug::LogWarning(std::string(kTag) + "cannot delete the master-data file: " + error);
}

LocalDatabaseManager::Statement LocalDatabaseManager::SelectAll(std::string_view table) {
    // The text is built even from a bad name; the third member then holds the complaint, and
    // RunSelect does not run the statement.
    return {"SELECT * FROM " + std::string(table), {}, FirstInvalid({table})};
}

LocalDatabaseManager::Statement LocalDatabaseManager::SelectEnabled(std::string_view table) {
    return {"SELECT * FROM " + std::string(table) + " WHERE enable = 1", {}, FirstInvalid({table})};
}

LocalDatabaseManager::Statement LocalDatabaseManager::SelectOrdered(std::string_view table, bool asc) {
    return {"SELECT * FROM " + std::string(table) + Order(asc), {}, FirstInvalid({table})};
}

LocalDatabaseManager::Statement LocalDatabaseManager::SelectWithId(std::string_view table, int id,
                                                                   std::string_view label) {
    // The id is an int, so its digits can go straight into the text: item, kind and 7 give SELECT
    // * FROM item WHERE kind = 7.
    return {
        "SELECT * FROM " + std::string(table) + " WHERE " + std::string(label) + " = " + std::to_string(id),
        {},
        FirstInvalid({table, label})};
}

LocalDatabaseManager::Statement LocalDatabaseManager::SelectWithIdOrdered(std::string_view table, int id,
                                                                          std::string_view label, bool asc) {
    return {"SELECT * FROM " + std::string(table) + " WHERE " + std::string(label) + " = " +
                std::to_string(id) + Order(asc),
            {},
            FirstInvalid({table, label})};
}

LocalDatabaseManager::Statement LocalDatabaseManager::SelectWithTwoIds(std::string_view table, int id1,
                                                                       std::string_view label1, int id2,
                                                                       std::string_view label2) {
    return {"SELECT * FROM " + std::string(table) + " WHERE " + std::string(label1) + " = " +
                std::to_string(id1) + " AND " + std::string(label2) + " = " + std::to_string(id2),
            {},
            FirstInvalid({table, label1, label2})};
}

LocalDatabaseManager::Statement LocalDatabaseManager::SelectWithIdAndLimit(std::string_view table, int limit,
                                                                           int id, std::string_view label) {
    // SQLite takes a negative LIMIT as no limit, and without ORDER BY it is not fixed which rows
    // come back.
    return {"SELECT * FROM " + std::string(table) + " WHERE " + std::string(label) + " = " +
                std::to_string(id) + " LIMIT " + std::to_string(limit),
            {},
            FirstInvalid({table, label})};
}

LocalDatabaseManager::Statement LocalDatabaseManager::SelectWithIdStringAndLimit(std::string_view table,
                                                                                 std::string_view limit,
                                                                                 std::string_view id,
                                                                                 std::string_view label) {
    // Values that arrive as text are bound, not pasted: id fills the first question mark and limit
    // the second, so the list must keep this order. Table and column names cannot be bound in SQL
    // and are checked instead.
    return {"SELECT * FROM " + std::string(table) + " WHERE " + std::string(label) + " = ? LIMIT ?",
            {std::string(id), std::string(limit)},
            FirstInvalid({table, label})};
}

bool LocalDatabaseManager::RunSelect(const Statement& statement, const KorvoMasterData::TableSchema& schema,
                                     const std::function<void*()>& newRow) {
    // An empty cause means go on, so the first problem found is the one logged, and _connection is
    // used only after IsConnected has confirmed it.
    std::string cause = statement.invalid;
    if (cause.empty() && !IsConnected()) cause = "the database is not open";
    if (cause.empty() && _connection->Select(statement.sql, statement.parameters, schema, newRow, &cause))
        return true;
    engine::Debug::LogWarning(std::string(kTag) + "no rows from \"" + statement.sql + "\": " + cause);
    return false;
}

}  // namespace Orvex
