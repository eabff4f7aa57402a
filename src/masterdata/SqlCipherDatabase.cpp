#include "masterdata/SqlCipherDatabase.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "masterdata/TableSchema.h"

namespace Orvex {

namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

std::string DatabaseMessage(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Owns one prepared statement.
class Statement {
  public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt** Out() { return &stmt_; }
    sqlite3_stmt* Get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
    return true;
}

std::string_view TrimStatement(std::string_view text) {
    while (!text.empty() && IsBlank(text.substr(0, 1)))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.substr(text.size() - 1)))
        text.remove_suffix(1);
    return text;
}

int LineOf(std::string_view script, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < script.size(); ++i)
        if (script[i] == '\n') ++line;
    return line;
}

// The value of a column of storage class `type` as an integer, or none when it is not one.
std::optional<long long> IntegerValue(sqlite3_stmt* stmt, int column, int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(stmt, column);
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(stmt, column);
            if (std::trunc(value) != value || value < -9.2e18 || value > 9.2e18) return std::nullopt;
            return static_cast<long long>(value);
        }
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            const std::string_view view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
            long long value = 0;
            const char* begin = view.data();
            if (!view.empty() && view[0] == '+') ++begin;
            const auto [end, ec] = std::from_chars(begin, view.data() + view.size(), value);
            if (ec != std::errc() || end != view.data() + view.size() || begin == end) return std::nullopt;
            return value;
        }
        default:
            return std::nullopt;
    }
}

const char* StorageName(int type) {
    switch (type) {
        case SQLITE_INTEGER:
            return "integer";
        case SQLITE_FLOAT:
            return "real";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "blob";
        default:
            return "null";
    }
}

}  // namespace

SqlCipherDatabase::~SqlCipherDatabase() {
    Close();
}

SqlCipherDatabase::SqlCipherDatabase(SqlCipherDatabase&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)) {}

SqlCipherDatabase& SqlCipherDatabase::operator=(SqlCipherDatabase&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
    }
    return *this;
}

bool SqlCipherDatabase::Open(const std::string& path, std::string_view password,
                             const SqlCipherSettings& cipher, OpenMode mode, std::string* error) {
    Close();
    // No connection mutex: one thread at a time uses a connection (see the header).
    const int flags =
        SQLITE_OPEN_NOMUTEX | (mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY
                               : mode == OpenMode::Create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                                          : SQLITE_OPEN_READWRITE);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        SetError(error, "cannot open " + path + ": " + DatabaseMessage(db));
        sqlite3_close(db);
        return false;
    }
    if (!password.empty()) {
        if (sqlite3_key(db, password.data(), static_cast<int>(password.size())) != SQLITE_OK) {
            SetError(error, "cannot key " + path + ": " + DatabaseMessage(db));
            sqlite3_close(db);
            return false;
        }
        // Integers from the settings struct only: nothing from outside reaches these statements.
        const std::string pragmas = "PRAGMA cipher_page_size = " + std::to_string(cipher.pageSize) +
                                    "; PRAGMA kdf_iter = " + std::to_string(cipher.kdfIterations) +
                                    "; PRAGMA cipher_use_hmac = " + (cipher.useHmac ? "ON" : "OFF") + ";";
        char* message = nullptr;
        if (sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            SetError(error, std::string("cannot apply the cipher settings: ") + (message ? message : ""));
            sqlite3_free(message);
            sqlite3_close(db);
            return false;
        }
    }
    db_ = db;
    return true;
}

void SqlCipherDatabase::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlCipherDatabase::CheckReadable(std::string* error) {
    if (!db_) {
        SetError(error, "the database is not open");
        return false;
    }
    char* message = nullptr;
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, &message) != SQLITE_OK) {
        SetError(error, message ? message : DatabaseMessage(db_));
        sqlite3_free(message);
        return false;
    }
    return true;
}

bool SqlCipherDatabase::ExecuteScript(std::string_view script, std::string* error) {
    if (!db_) {
        SetError(error, "the database is not open");
        return false;
    }
    std::size_t offset = 0;
    while (offset < script.size()) {
        const std::string_view rest = script.substr(offset);
        Statement stmt;
        const char* tail = nullptr;
        const int prepared =
            sqlite3_prepare_v2(db_, rest.data(), static_cast<int>(rest.size()), stmt.Out(), &tail);
        const std::size_t used = tail ? static_cast<std::size_t>(tail - rest.data()) : rest.size();
        const std::string_view text = TrimStatement(rest.substr(0, used));
        const auto fail = [&] {
            const std::size_t lead = text.empty() ? 0 : static_cast<std::size_t>(text.data() - script.data());
            SetError(error, "line " + std::to_string(LineOf(script, lead)) + ": " + DatabaseMessage(db_) +
                                "\n  in statement: " + std::string(text));
            return false;
        };
        if (prepared != SQLITE_OK) return fail();
        if (stmt.Get()) {
            int step;
            while ((step = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
            }
            if (step != SQLITE_DONE) return fail();
        }
        if (used == 0) break;
        offset += used;
    }
    return true;
}

bool SqlCipherDatabase::Select(std::string_view sql, std::span<const std::string> parameters,
                               const KorvoMasterData::TableSchema& schema,
                               const std::function<void*()>& newRow, std::string* error) {
    if (!db_) {
        SetError(error, "the database is not open");
        return false;
    }
    Statement stmt;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), stmt.Out(), &tail) != SQLITE_OK) {
        SetError(error, DatabaseMessage(db_));
        return false;
    }
    if (!stmt.Get()) {
        SetError(error, "no statement to run");
        return false;
    }
    if (tail && !IsBlank(std::string_view(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail)))) {
        SetError(error, "one statement expected");
        return false;
    }
    if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(stmt.Get())) {
        SetError(error, "the statement takes " + std::to_string(sqlite3_bind_parameter_count(stmt.Get())) +
                            " parameters, " + std::to_string(parameters.size()) + " given");
        return false;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (sqlite3_bind_text(stmt.Get(), static_cast<int>(i + 1), parameters[i].data(),
                              static_cast<int>(parameters[i].size()), SQLITE_TRANSIENT) != SQLITE_OK) {
            SetError(error, DatabaseMessage(db_));
            return false;
        }
    }

    const int columnCount = sqlite3_column_count(stmt.Get());
    std::vector<const KorvoMasterData::ColumnBinding*> bindings(static_cast<std::size_t>(columnCount));
    for (int c = 0; c < columnCount; ++c) {
        const char* name = sqlite3_column_name(stmt.Get(), c);
        const KorvoMasterData::ColumnBinding* binding = name ? schema.Find(name) : nullptr;
        if (binding && (binding->setInteger || binding->setText))
            bindings[static_cast<std::size_t>(c)] = binding;
    }

    int step;
    long rowNumber = 0;
    while ((step = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
        ++rowNumber;
        void* row = newRow();
        for (int c = 0; c < columnCount; ++c) {
            const KorvoMasterData::ColumnBinding* binding = bindings[static_cast<std::size_t>(c)];
            if (!binding) continue;
            if (binding->type == KorvoMasterData::ColumnType::String) {
                // A NULL reads as no text: no storage-class call is needed.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.Get(), c));
                if (!text) continue;
                binding->setText(
                    row,
                    std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt.Get(), c))));
                continue;
            }
            const int type = sqlite3_column_type(stmt.Get(), c);
            if (type == SQLITE_NULL) continue;
            std::optional<long long> value = IntegerValue(stmt.Get(), c, type);
            if (value && binding->type == KorvoMasterData::ColumnType::Int &&
                (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()))
                value.reset();
            if (!value) {
                SetError(error, "row " + std::to_string(rowNumber) + ", column " + binding->name + ": a " +
                                    StorageName(type) + " value does not convert to " +
                                    std::string(KorvoMasterData::ToString(binding->type)));
                return false;
            }
            binding->setInteger(row, *value);
        }
    }
    if (step != SQLITE_DONE) {
        SetError(error, DatabaseMessage(db_));
        return false;
    }
    return true;
}

}  // namespace Orvex
