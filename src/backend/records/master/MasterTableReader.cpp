/*
 * Checks a table's declared columns against a schema, then reads its rows with one generated
 * SELECT. ReadTable gets the declarations from ColumnsOf and matches each schema column by name
 * and, through DeclaredAs, by kind. Only then does it ask for rows, so a mismatch throws before
 * newRow is called.
 */
#include "backend/records/master/MasterTableReader.h"

#include <algorithm>
#include <cctype>

namespace KorvoFunctionApp::AzureFunction::Model::MasterTable::detail {

namespace {

using KorvoMasterData::ColumnBinding;
using KorvoMasterData::ColumnType;
using KorvoMasterData::TableSchema;

// One row of PRAGMA table_info: a column's name and declared type.
struct TableInfoColumn {
    std::string name;
    std::string type;
};

const TableSchema& TableInfoSchema() {
    // Static, like the schema that refers to them, so the returned reference stays usable after
    // the call.
    static const ColumnBinding columns[] = {KorvoMasterData::Bind<&TableInfoColumn::name>("name"),
                                            KorvoMasterData::Bind<&TableInfoColumn::type>("type")};
    static const TableSchema schema{"table_info", "TableInfoColumn", false, columns};
    return schema;
}

// An identifier in double quotes, its own quotes doubled.
std::string QuotedIdentifier(std::string_view identifier) {
    std::string quoted = "\"";
    // The name a"b becomes "a""b", so a quote inside it does not end the identifier early.
    for (char c : identifier)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Whether a declared type takes the values of a column of this kind, by SQLite's affinity rules:
// an integer column's type contains INT, a text column's CHAR, CLOB or TEXT (INT not).
bool DeclaredAs(std::string declared, ColumnType type) {
    std::transform(declared.begin(), declared.end(), declared.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto has = [&](const char* word) { return declared.find(word) != std::string::npos; };
    // INT is tested first, as in SQLite: CHARINT counts as an integer type although it also
    // contains CHAR.
    if (has("INT")) return type != ColumnType::String;
    return type == ColumnType::String && (has("CHAR") || has("CLOB") || has("TEXT"));
}

std::vector<TableInfoColumn> ColumnsOf(Orvex::SqlCipherDatabase& database, const std::string& table) {
    std::vector<TableInfoColumn> columns;
    std::string why;
    // Each row pointer holds only until the next emplace_back, which may move the rows, so a row
    // must be filled before the next is requested.
    if (!database.Select(
            "PRAGMA table_info(" + QuotedIdentifier(table) + ")", {}, TableInfoSchema(),
            [&columns]() -> void* { return &columns.emplace_back(); }, &why))
        throw MasterTableReadError("master table " + table + " cannot be read: " + why);
    if (columns.empty()) throw MasterTableReadError("master table " + table + " is missing");
    return columns;
}

}  // namespace

void ReadTable(Orvex::SqlCipherDatabase& database, const TableSchema& schema,
               const std::function<void*()>& newRow) {
    const std::string table = schema.table;
    const std::vector<TableInfoColumn> declared = ColumnsOf(database, table);
    std::string select = "SELECT ";
    for (const ColumnBinding& column : schema.columns) {
        const auto found = std::find_if(declared.begin(), declared.end(), [&](const TableInfoColumn& c) {
            return EqualsIgnoringCase(c.name, column.name);
        });
        // Needed before the SELECT: SQLite may take an unmatched double-quoted name for a text
        // literal and return the name itself as the value.
        if (found == declared.end())
            throw MasterTableReadError("master table " + table + " has no column " + column.name);
        if (!DeclaredAs(found->type, column.type))
            throw MasterTableReadError(
                "master table " + table + ", column " + column.name + ": declared " +
                (found->type.empty() ? std::string("without a type") : found->type) + ", expected " +
                (column.type == ColumnType::String ? "a text type" : "an integer type"));
        // The alias keeps the schema's spelling where the table's differs in case; the address
        // test leaves out the comma before the first column.
        select += (&column == schema.columns.data() ? "" : ", ") + QuotedIdentifier(column.name) + " AS " +
                  QuotedIdentifier(column.name);
    }
    select += " FROM " + QuotedIdentifier(table);
    std::string why;
    // Rows added before a failure stay with the caller; ReadMasterTable drops them with its local
    // vector.
    if (!database.Select(select, {}, schema, newRow, &why))
        throw MasterTableReadError("master table " + table + ": " + why);
}

}  // namespace KorvoFunctionApp::AzureFunction::Model::MasterTable::detail
