#pragma once
// The declared shape of a master table: its name, its row class, how the load reads it and its
// columns in file order. Generated from content/masterdata/schema.tables.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace KorvoMasterData {

enum class ColumnType : std::uint8_t { Int, Long, String };

std::string_view ToString(ColumnType type);

// One column and how a value reaches the row's member. `row` points at the row's columns
// struct. A file-only column has no member; its setters are null.
struct ColumnBinding {
    const char* name;
    ColumnType type;
    void (*setInteger)(void* row, long long value);
    void (*setText)(void* row, std::string_view value);
    // The member's value as text (for the row's text form); null for a file-only column.
    std::string (*describe)(const void* row);
};

struct TableSchema {
    const char* table;
    const char* rowClass;
    bool enableFilter;  // only rows whose enable column is 1 are read
    std::span<const ColumnBinding> columns;

    const ColumnBinding* Find(std::string_view column) const;
};

// Every table in load order.
std::span<const TableSchema* const> AllTableSchemas();
const TableSchema* FindTableSchema(std::string_view table);

// "RowClass{id=1, name=..}" from the row's columns struct.
std::string DescribeRow(const TableSchema& schema, const void* row);

}  // namespace KorvoMasterData
