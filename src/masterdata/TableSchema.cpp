/*
 * Finds table and column descriptions by name and turns a row into text through its columns' own
 * functions. Both lookups are linear, case-sensitive scans that return the first match, or null
 * when there is none.
 */
#include "masterdata/TableSchema.h"

#include <cstring>

namespace KorvoMasterData {

std::string_view ToString(ColumnType type) {
    switch (type) {
        case ColumnType::Int:
            return "int";
        case ColumnType::Long:
            return "long";
        case ColumnType::String:
            return "string";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "int";
}

const ColumnBinding* TableSchema::Find(std::string_view column) const {
    for (const ColumnBinding& c : columns)
        if (column == c.name) return &c;
    return nullptr;
}

const TableSchema* FindTableSchema(std::string_view table) {
    for (const TableSchema* schema : AllTableSchemas())
        if (table == schema->table) return schema;
    return nullptr;
}

std::string DescribeRow(const TableSchema& schema, const void* row) {
    std::string text = std::string(schema.rowClass) + "{";
    bool first = true;
    for (const ColumnBinding& c : schema.columns) {
        // Skipped before the separator is written, so a file-only column leaves no stray comma.
        if (!c.describe) continue;
        if (!first) text += ", ";
        first = false;
        text += c.name;
        text += "=";
        text += c.describe(row);
    }
    return text + "}";
}

}  // namespace KorvoMasterData
