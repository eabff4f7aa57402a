#pragma once
// Reads one table of the build's sample master-data database as the load reads it: only the rows
// whose enable is 1, or the whole table.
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

}  // namespace masterdatatest
