/*
 * Checks the list of table schemas as a whole, then how the column bindings of a schema write into
 * a row object. A schema names its table and row class and finds a binding by column name; the
 * binding carries the type and the setters.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "masterdata/TableSchema.h"
#include "masterdata/tables/EnemyTables.h"
#include "masterdata/tables/NftTables.h"

using namespace KorvoMasterData;

TEST(TableSchema, DeclaresEveryTableOnceInLoadOrder) {
    auto all = AllTableSchemas();
    // Stops the test on a wrong count, before front() and all[1] are read. Adding or removing a
    // table means changing this number, and the filtered count below if the table is filtered.
    ASSERT_EQ(all.size(), 163u);
    EXPECT_STREQ(all.front()->table, "master_app_commons");
    EXPECT_STREQ(all[1]->table, "master_enemy_spawners");
    std::set<std::string> tables, classes;
    int filtered = 0;
    for (const TableSchema* schema : all) {
        // insert reports false in second for a name already present, which is how a duplicate
        // shows.
        EXPECT_TRUE(tables.insert(schema->table).second) << schema->table;
        EXPECT_TRUE(classes.insert(schema->rowClass).second) << schema->rowClass;
        if (schema->enableFilter) {
            ++filtered;
            EXPECT_NE(schema->Find("enable"), nullptr)
                << schema->table << " is filtered without an enable column";
        }
    }
    EXPECT_EQ(filtered, 147);
}

TEST(TableSchema, BindingsReachTheRowMembers) {
    MasterEnemy enemy;
    const TableSchema& schema = MasterEnemy::Schema();
    EXPECT_STREQ(schema.table, "master_enemies");
    struct Case {
        const char* column;
        ColumnType type;
    };
    for (Case c :
         {Case{"id", ColumnType::Int}, Case{"name", ColumnType::String}, Case{"mass", ColumnType::Int}}) {
        const ColumnBinding* binding = schema.Find(c.column);
        ASSERT_NE(binding, nullptr) << c.column;
        EXPECT_EQ(binding->type, c.type);
    }
    // Both lookups were found non-null in the loop above. The setters are given the row as a
    // MasterEnemyColumns pointer, not as a MasterEnemy one.
    schema.Find("id")->setInteger(static_cast<MasterEnemyColumns*>(&enemy), 42);
    schema.Find("name")->setText(static_cast<MasterEnemyColumns*>(&enemy), "Slime");
    EXPECT_EQ(enemy.id, 42);
    EXPECT_EQ(enemy.name, "Slime");
    EXPECT_NE(enemy.ToString().find("id=42"), std::string::npos);
    EXPECT_NE(enemy.ToString().find("name=Slime"), std::string::npos);
    EXPECT_EQ(FindTableSchema("master_enemies"), &schema);
    EXPECT_EQ(FindTableSchema("master_nothing"), nullptr);
}

// The column stays declared because a filtered table needs its enable column, but there is no
// member to write. Its setInteger is null, so code that goes through bindings has to check it
// before calling.
TEST(TableSchema, AFileOnlyColumnIsDeclaredWithoutAMember) {
    const ColumnBinding* enable = MasterNftRank::Schema().Find("enable");
    ASSERT_NE(enable, nullptr);
    EXPECT_EQ(enable->setInteger, nullptr);
    EXPECT_EQ(enable->describe, nullptr);
    EXPECT_TRUE(MasterNftRank::Schema().enableFilter);
}
