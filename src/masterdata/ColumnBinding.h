#pragma once
// Bind<&Row::member>("column"): the binding of one column to a member of its row struct: a text
// member (std::string, or std::optional<std::string> that a NULL leaves empty), a 32- or 64-bit
// integer, or a bool (an integer column, any value but 0 true). The generated schema source and
// the readers of other row structs (the back end's master-table records) include this header.
#include <cstdint>
#include <optional>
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
    if constexpr (std::is_same_v<Value, std::string> || std::is_same_v<Value, std::optional<std::string>>) {
        return {name, ColumnType::String, nullptr,
                [](void* row, std::string_view v) { static_cast<Row*>(row)->*Member = std::string(v); },
                [](const void* row) -> std::string {
                    const Value& value = static_cast<const Row*>(row)->*Member;
                    if constexpr (std::is_same_v<Value, std::string>)
                        return value;
                    else
                        return value ? *value : "null";
                }};
    } else if constexpr (std::is_same_v<Value, bool>) {
        return {
            name, ColumnType::Int, [](void* row, long long v) { static_cast<Row*>(row)->*Member = v != 0; },
            nullptr,
            [](const void* row) -> std::string { return static_cast<const Row*>(row)->*Member ? "1" : "0"; }};
    } else {
        static_assert(std::is_integral_v<Value> && std::is_signed_v<Value> &&
                          (sizeof(Value) == sizeof(std::int32_t) || sizeof(Value) == sizeof(std::int64_t)),
                      "a 32- or 64-bit integer, a bool or a string");
        return {name, sizeof(Value) == sizeof(std::int32_t) ? ColumnType::Int : ColumnType::Long,
                [](void* row, long long v) { static_cast<Row*>(row)->*Member = static_cast<Value>(v); },
                nullptr,
                [](const void* row) { return std::to_string(static_cast<const Row*>(row)->*Member); }};
    }
}

constexpr ColumnBinding FileOnlyColumn(const char* name, ColumnType type) {
    return {name, type, nullptr, nullptr, nullptr};
}

}  // namespace KorvoMasterData
