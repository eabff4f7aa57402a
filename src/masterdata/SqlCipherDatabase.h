#pragma once
// One SQLCipher connection: open with a password and cipher settings, run statements, and read
// SELECT results into row structs column by column through a table's column bindings. Nothing
// throws; failures return false and say why in `error` (never with the password). A connection
// is opened without SQLite's connection mutex: one thread at a time may use it (the master-data
// load, the download check and the database builder each open, use and close theirs on one thread).
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "masterdata/SqlCipherSettings.h"

struct sqlite3;

namespace KorvoMasterData {
struct TableSchema;
}

namespace Orvex {

class SqlCipherDatabase {
  public:
    enum class OpenMode {
        ReadOnly,   // an existing file, never written
        ReadWrite,  // an existing file only
        Create,     // created when missing
    };

    SqlCipherDatabase() = default;
    ~SqlCipherDatabase();
    SqlCipherDatabase(SqlCipherDatabase&& other) noexcept;
    SqlCipherDatabase& operator=(SqlCipherDatabase&& other) noexcept;
    SqlCipherDatabase(const SqlCipherDatabase&) = delete;
    SqlCipherDatabase& operator=(const SqlCipherDatabase&) = delete;

    // Opens the file as the mode says. A non-empty password keys the connection (sqlite3_key, then the
    // cipher settings); an empty one opens the file unencrypted. The file is not read here: a wrong
    // key or a damaged file shows at the first statement. Closes an earlier connection first.
    bool Open(const std::string& path, std::string_view password, const SqlCipherSettings& cipher,
              OpenMode mode, std::string* error = nullptr);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    // Reads the schema: false (and why) when the file is not a database under this key.
    bool CheckReadable(std::string* error = nullptr);

    // Runs every statement of `script` in order and stops at the first failure; the error then
    // names the statement and its line in the script.
    bool ExecuteScript(std::string_view script, std::string* error = nullptr);

    // Runs one SELECT with `parameters` bound as text to its '?' placeholders in order. For every
    // result row calls newRow(), which returns the row's columns struct, and sets each result column
    // that `schema` binds by name (other columns are ignored; a NULL value keeps the member's
    // default). A value that does not convert to its member's type fails the whole read.
    bool Select(std::string_view sql, std::span<const std::string> parameters,
                const KorvoMasterData::TableSchema& schema, const std::function<void*()>& newRow,
                std::string* error = nullptr);

    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace Orvex
