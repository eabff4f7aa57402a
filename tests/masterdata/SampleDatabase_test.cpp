/*
 * Compares the built sample database with the table schemas declared in code. The first test asks
 * SQLite for the columns of each declared table, matches position, name and type, and then counts
 * the tables to notice an undeclared one. The second reads the version rows through the list load
 * and looks at the raw start of the file. TableInfoRow lets the schema queries go through the same
 * row mapping as ordinary tables.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MasterDataTestSupport.h"
#include "masterdata/ColumnBinding.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/TableSchema.h"
#include "masterdata/tables/AppTables.h"

using namespace KorvoMasterData;

namespace {

// One row of PRAGMA table_info, read through the same column binding as the master rows.
struct TableInfoRow : Orvex::IDBData {
    using Columns = TableInfoRow;
    // Starts at -1, which is no column position, so a cid that was never filled in cannot match
    // the loop index.
    int cid = -1;
    std::string name;
    std::string type;

    static const TableSchema& Schema() {
        static const ColumnBinding columns[] = {Bind<&TableInfoRow::cid>("cid"),
                                                Bind<&TableInfoRow::name>("name"),
                                                Bind<&TableInfoRow::type>("type")};
        static const TableSchema schema{"table_info", "TableInfoRow", false, columns};
        return schema;
    }
    std::string ToString() const override { return DescribeRow(Schema(), this); }
};

const char* SqlType(ColumnType type) {
    return type == ColumnType::String ? "TEXT" : "INTEGER";
}

}  // namespace

TEST(SampleDatabase, HoldsEveryDeclaredTableWithExactlyItsColumnsInOrder) {
    ASSERT_TRUE(std::filesystem::is_regular_file(KORVO_MASTERDATA_DATABASE));
    Orvex::LocalDatabaseOptions options;
    options.password = KORVO_MASTERDATA_PASSWORD;
    Orvex::LocalDatabaseManager db(options);
    db.SQLiteConnection(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);

    for (const TableSchema* schema : AllTableSchemas()) {
        const auto info = db.Query<TableInfoRow>(std::string("PRAGMA table_info(") + schema->table + ")");
        ASSERT_TRUE(info.has_value()) << schema->table;
        // Stops on a mismatch because the loop below uses one index for both lists. SQLite returns
        // no rows for a table that does not exist, so a missing table is caught here too.
        ASSERT_EQ(info->size(), schema->columns.size()) << schema->table;
        for (std::size_t i = 0; i < info->size(); ++i) {
            EXPECT_EQ((*info)[i].cid, static_cast<int>(i)) << schema->table;
            EXPECT_EQ((*info)[i].name, schema->columns[i].name) << schema->table;
            EXPECT_EQ((*info)[i].type, SqlType(schema->columns[i].type))
                << schema->table << "." << (*info)[i].name;
        }
    }
    // sqlite_master has no cid column, so the query supplies a constant 0 to give TableInfoRow all
    // three of its columns.
    const auto tables =
        db.Query<TableInfoRow>("SELECT 0 AS cid, name, type FROM sqlite_master WHERE type = 'table'");
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->size(), AllTableSchemas().size()) << "tables the schema does not declare";
}

TEST(SampleDatabase, HoldsTheCommittedRowsEnciphered) {
    Orvex::LocalDatabaseManager db;
    db.SQLiteConnection(KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
    const auto versions = db.GetList<MasterVersions>("versions");
    ASSERT_TRUE(versions);
    bool hasMasterData = false;
    for (const MasterVersions& row : *versions)
        hasMasterData = hasMasterData || row.type == "masterdata";
    EXPECT_TRUE(hasMasterData);

    const std::string header = masterdatatest::ReadFile(KORVO_MASTERDATA_DATABASE).substr(0, 16);
    // The length 16 keeps the zero byte that ends the SQLite header. Without it the string would
    // stop at 15 characters, could never equal the 16 bytes read, and the check would pass even
    // for a plain file.
    EXPECT_NE(header, std::string("SQLite format 3\0", 16)) << "the file is not enciphered";
}
