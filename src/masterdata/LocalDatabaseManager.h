#pragma once
// The local copy of the master-data database: kept current against the content-delivery service
// at start-up (InitializeAsync), opened with SQLCipher, read through SELECT operations generic
// over the row class. Created anew by each master-data load, then closed.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Task.h"
#include "masterdata/RequestTimeouts.h"
#include "masterdata/SqlCipherSettings.h"

namespace KorvoMasterData {
struct TableSchema;
}

namespace Orvex {

class SqlCipherDatabase;

struct LocalDatabaseOptions {
    static constexpr std::uint64_t kDefaultDownloadMaxBytes = 256u << 20;
    static constexpr std::chrono::seconds kDefaultDownloadTimeLimit{600};

    // The database password (the project configuration's Password). Empty: the file is not enciphered.
    std::string password;
    SqlCipherSettings cipher;
    // Connect and stall limits of the metadata request and of the download; the total limit of the
    // metadata request.
    RequestTimeouts timeouts;
    // Most bytes downloaded when the metadata announces no content size (with one, the announced
    // size is the limit).
    std::uint64_t downloadMaxBytes = kDefaultDownloadMaxBytes;
    // Limit on the whole download.
    std::chrono::seconds downloadTimeLimit = kDefaultDownloadTimeLimit;
};

class LocalDatabaseManager {
  public:
    // The database file's name: the file asked of the content-delivery service, the local file and
    // the save-store key of its content hash.
    static constexpr std::string_view MasterFileName = "korvo-master-data.client.sqlite";

    explicit LocalDatabaseManager(LocalDatabaseOptions options = {});
    ~LocalDatabaseManager();
    LocalDatabaseManager(const LocalDatabaseManager&) = delete;
    LocalDatabaseManager& operator=(const LocalDatabaseManager&) = delete;

    // The persistent data folder + "/korvo-master-data.client.sqlite".
    std::string downloadPath() const;

    // Makes the local file current and opens it: downloads it when the remote hash changed, no file
    // exists or the file does not read as the database, then saves the remote hash. A failed
    // metadata request or download, or a download that is not the database (see
    // DownloadMasterToStorage), reaches the caller and leaves the file and the saved hash as they
    // were. The awaitable operations use this object until they end: keep it alive until then.
    engine::Task<void> InitializeAsync();
    // True when the service reports a non-empty content hash that differs (exactly) from the saved
    // one. Records the reported hash and content size.
    engine::Task<bool> CheckMasterDataDownloadNow();
    // Downloads the file to downloadPath(). The old file is replaced only by a complete download
    // that has the announced content size (when announced), the SHA-256 of the content hash (when
    // the hash is 64 hexadecimal digits: the form the local server reports; other forms are
    // opaque), stays within the size and time limits, and opens with the database password with a
    // readable "versions" table. Anything else raises std::runtime_error saying why.
    engine::Task<void> DownloadMasterToStorage();

    // Opens the database at path (an empty password: unencrypted). Throws std::runtime_error when
    // the file cannot be opened. A wrong key or a damaged file shows as queries that give no list.
    void SQLiteConnection(const std::string& path, const std::string& password);
    void SQLiteClose();
    bool IsConnected() const;
    // Deletes the file at downloadPath() if there is one.
    void DeleteDownloadFile();

    // The hash the service reported in this start-up; none when it reported none.
    const std::optional<std::string>& RemoteMasterHash() const { return _remoteMasterHash; }
    // The content size the service reported in this start-up; none when it reported none (or 0).
    const std::optional<std::uint64_t>& RemoteContentSize() const { return remoteContentSize_; }

    // Query operations. Each runs one SELECT and returns its rows as T objects in database order,
    // each result column set on the member of the same name; none on any failure (logged once).
    // Table and column names come from code and must be identifiers (letters, digits, '_').
    template <class T>
    std::optional<std::vector<T>> GetList(std::string_view table_name) {
        return Read<T>(SelectAll(table_name));
    }
    template <class T>
    std::optional<std::vector<T>> GetListWithoutDisabled(std::string_view table_name) {
        return Read<T>(SelectEnabled(table_name));
    }
    template <class T>
    std::optional<std::vector<T>> GetListWithOrder(std::string_view table_name, bool asc) {
        return Read<T>(SelectOrdered(table_name, asc));
    }
    template <class T>
    std::optional<std::vector<T>> GetListWithId(std::string_view table_name, int id,
                                                std::string_view id_label) {
        return Read<T>(SelectWithId(table_name, id, id_label));
    }
    template <class T>
    std::optional<std::vector<T>> GetListWithOrderAndId(std::string_view table_name, int id,
                                                        std::string_view id_label, bool asc) {
        return Read<T>(SelectWithIdOrdered(table_name, id, id_label, asc));
    }
    template <class T>
    std::optional<std::vector<T>> GetListWithTwoIds(std::string_view table_name, int id1,
                                                    std::string_view id_label1, int id2,
                                                    std::string_view id_label2) {
        return Read<T>(SelectWithTwoIds(table_name, id1, id_label1, id2, id_label2));
    }
    template <class T>
    std::optional<std::vector<T>> GetListWithIdAndLimit(std::string_view table_name, int limit, int id,
                                                        std::string_view id_label) {
        return Read<T>(SelectWithIdAndLimit(table_name, limit, id, id_label));
    }
    // id and limit are bound as parameters, never spliced into the statement.
    template <class T>
    std::optional<std::vector<T>> GetListWithIdStringAndLimit(std::string_view table_name,
                                                              std::string_view limit, std::string_view id,
                                                              std::string_view id_label) {
        return Read<T>(SelectWithIdStringAndLimit(table_name, limit, id, id_label));
    }
    // Runs a statement written in code as it stands.
    template <class T>
    std::optional<std::vector<T>> Query(std::string_view query) {
        return Read<T>(Statement{std::string(query), {}, {}});
    }

  private:
    struct Statement {
        std::string sql;
        std::vector<std::string> parameters;
        std::string invalid;  // why the statement could not be built; empty when it could
    };

    static Statement SelectAll(std::string_view table);
    static Statement SelectEnabled(std::string_view table);
    static Statement SelectOrdered(std::string_view table, bool asc);
    static Statement SelectWithId(std::string_view table, int id, std::string_view label);
    static Statement SelectWithIdOrdered(std::string_view table, int id, std::string_view label, bool asc);
    static Statement SelectWithTwoIds(std::string_view table, int id1, std::string_view label1, int id2,
                                      std::string_view label2);
    static Statement SelectWithIdAndLimit(std::string_view table, int limit, int id, std::string_view label);
    static Statement SelectWithIdStringAndLimit(std::string_view table, std::string_view limit,
                                                std::string_view id, std::string_view label);

    // Runs the statement; newRow() adds a row and returns its columns struct. False on failure,
    // after one warning naming the cause.
    bool RunSelect(const Statement& statement, const KorvoMasterData::TableSchema& schema,
                   const std::function<void*()>& newRow);

    template <class T>
    std::optional<std::vector<T>> Read(const Statement& statement) {
        using Columns = typename T::Columns;
        std::vector<T> rows;
        const bool ok = RunSelect(statement, T::Schema(),
                                  [&rows]() -> void* { return static_cast<Columns*>(&rows.emplace_back()); });
        if (!ok) return std::nullopt;
        return rows;
    }

    // Whether the file at path opens with the options' password and cipher and its "versions" table
    // reads; why not in *error.
    bool ReadsAsTheDatabase(const std::string& path, std::string* error) const;

    std::unique_ptr<SqlCipherDatabase> _connection;
    std::optional<std::string> _remoteMasterHash;
    std::optional<std::uint64_t> remoteContentSize_;
    LocalDatabaseOptions options_;
};

}  // namespace Orvex
