#pragma once
// Test access to master rows: one table of the build's sample master-data database read as the
// load reads it (only the rows whose enable is 1, or the whole table), and an index by id.
#include <gtest/gtest.h>

#include <string>

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterIndex.h"

namespace masterdatatest {

template <class Row>
KorvoMasterData::MasterList<Row> ReadSampleTable(const std::string& table, bool enabledOnly = true) {
    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    auto rows = enabledOnly ? db.GetListWithoutDisabled<Row>(table) : db.GetList<Row>(table);
    db.SQLiteClose();
    EXPECT_TRUE(rows.has_value()) << table;
    return rows ? std::move(*rows) : KorvoMasterData::MasterList<Row>{};
}

// Rows by id; a repeated id fails the test.
template <class Row>
KorvoMasterData::MasterDictionary<int, Row> IndexById(const KorvoMasterData::MasterList<Row>& rows) {
    KorvoMasterData::MasterDictionary<int, Row> index;
    for (const Row& row : rows)
        EXPECT_TRUE(index.emplace(row.id, &row).second) << row.id;
    return index;
}

}  // namespace masterdatatest
