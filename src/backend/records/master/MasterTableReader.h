#pragma once
// Reads a master-table record's table from an open master database (SQLCipher) into records, by
// column name: each of the record's columns (its Fields()) takes the table's column of that name,
// the table's other columns are left out. Only records with a table (kTable) can be read.
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "backend/records/RecordCodec.h"
#include "masterdata/ColumnBinding.h"
#include "masterdata/SqlCipherDatabase.h"
#include "masterdata/TableSchema.h"

namespace KorvoFunctionApp::AzureFunction::Model::MasterTable {

// A table that does not give the record's rows. The message names the table and, where one is at
// fault, the column: the table is missing or unreadable, a column is missing, declared with a
// type of the other kind (text for a number, a number for a text), or holds a value that does not
// convert (a text that is no integer, an integer outside 32 bits).
class MasterTableReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class R>
concept MasterTableRecord = Record<R> && requires {
    { R::kTable } -> std::convertible_to<std::string_view>;
    typename R::Columns;
};

namespace detail {

template <class R, std::size_t... I>
constexpr auto ColumnBindings(std::index_sequence<I...>) {
    return std::array<KorvoMasterData::ColumnBinding, sizeof...(I)>{
        KorvoMasterData::Bind<std::get<I>(R::Fields()).member>(std::get<I>(R::Fields()).name.data())...};
}

// The record's columns as the database reader binds them.
template <MasterTableRecord R>
const KorvoMasterData::TableSchema& SchemaOf() {
    static constexpr auto columns =
        ColumnBindings<R>(std::make_index_sequence<std::tuple_size_v<decltype(R::Fields())>>{});
    static const std::string rowClass(RecordName<R>());
    static const KorvoMasterData::TableSchema schema{R::kTable.data(), rowClass.c_str(), false, columns};
    return schema;
}

// Checks the table against the schema's columns, then reads its rows: newRow() adds a record and
// answers its columns struct. Throws MasterTableReadError.
void ReadTable(Orvex::SqlCipherDatabase& database, const KorvoMasterData::TableSchema& schema,
               const std::function<void*()>& newRow);

}  // namespace detail

// Every row of R's table, in database order. Throws MasterTableReadError (nothing is returned then).
template <MasterTableRecord R>
std::vector<R> ReadMasterTable(Orvex::SqlCipherDatabase& database) {
    std::vector<R> rows;
    detail::ReadTable(database, detail::SchemaOf<R>(),
                      [&rows]() -> void* { return static_cast<typename R::Columns*>(&rows.emplace_back()); });
    return rows;
}

}  // namespace KorvoFunctionApp::AzureFunction::Model::MasterTable
