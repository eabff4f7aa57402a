#pragma once
// Bind<&Row::member>("column"): the binding of one column to a member of its row struct. Only
// the generated schema source includes this header.
#include <string>
#include <string_view>
#include <type_traits>

#include "masterdata/TableSchema.h"

namespace KorvoMasterData {

namespace detail {
template <class>
struct MemberOf;
template <class Row, class Value>
struct MemberOf<Value Row::*> {
    using RowType = Row;
    using ValueType = Value;
};
}  // namespace detail

template <auto Member>
constexpr ColumnBinding Bind(const char* name) {
    using Info = detail::MemberOf<decltype(Member)>;
    using Row = typename Info::RowType;
    using Value = typename Info::ValueType;
    if constexpr (std::is_same_v<Value, std::string>) {
        return {name, ColumnType::String, nullptr,
                [](void* row, std::string_view v) { static_cast<Row*>(row)->*Member = std::string(v); },
                [](const void* row) { return static_cast<const Row*>(row)->*Member; }};
    } else {
        static_assert(std::is_same_v<Value, int> || std::is_same_v<Value, long long>,
                      "int, long long or string");
        return {name, std::is_same_v<Value, int> ? ColumnType::Int : ColumnType::Long,
                [](void* row, long long v) { static_cast<Row*>(row)->*Member = static_cast<Value>(v); },
                nullptr,
                [](const void* row) { return std::to_string(static_cast<const Row*>(row)->*Member); }};
    }
}

constexpr ColumnBinding FileOnlyColumn(const char* name, ColumnType type) {
    return {name, type, nullptr, nullptr, nullptr};
}

}  // namespace KorvoMasterData
