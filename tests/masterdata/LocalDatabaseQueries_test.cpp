/*
 * Builds small databases in temporary folders and checks what LocalDatabaseManager reads back from
 * them. Query results are optional lists: an empty list means that nothing matched, a missing one
 * that the query failed, and failures are also checked through the captured log. The fixture-based
 * tests share one set of rows and an open connection, made anew for each test; the remaining tests
 * make their own managers because they vary the values, the password or the file. A connection has
 * to be opened before a query can give a list.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "MasterDataTestSupport.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/NftTables.h"
#include "masterdata/tables/QuestTables.h"

using namespace KorvoMasterData;
using Orvex::LocalDatabaseManager;
using Orvex::LocalDatabaseOptions;

namespace {

// The same text goes into building the file, the manager's options and the connection. The tests
// also search log messages for it, so it has to be wording that no ordinary message contains.
constexpr const char* kFixturePassword = "fixture-password";

// Rows in insertion order 3, 1, 2, 4, 5: the database's own order differs from id order.
constexpr const char* kFixtureRows = R"sql(
INSERT INTO master_app_commons (id, enable, system_type, item_id, amount) VALUES
    (3, 1, 1, 150000, 30), (1, 1, 2, 150000, 10), (2, 0, 1, 150000, 20),
    (4, 1, 1, 150001, 40), (5, 1, 2, 150001, 50);
INSERT INTO versions (id, type, version) VALUES (1, 'masterdata', '7'), (2, 'android_asset', 'v2');
INSERT INTO master_nft_ranks (id, key, name, enable) VALUES (1, 'bronze', 'Bronze', 1), (2, 'silver', 'Silver', 0);
)sql";

// Turns a missing list into an empty one, so the result alone cannot tell a failed query from one
// that matched nothing. Callers check the optional itself where that difference matters.
template <class T>
std::vector<int> Ids(const std::optional<std::vector<T>>& rows) {
    std::vector<int> ids;
    if (rows)
        for (const T& row : *rows)
            ids.push_back(row.id);
    return ids;
}

LocalDatabaseOptions Options(std::string password) {
    LocalDatabaseOptions options;
    options.password = std::move(password);
    return options;
}

// The members are initialised in the order written: file needs dir, and db is destroyed before
// dir, so the manager is gone before the folder object is.
class LocalDatabaseQueries : public testing::Test {
  protected:
    void SetUp() override {
        // A fatal assertion inside a helper only leaves the helper. The wrapper ends SetUp as
        // well, so no connection is tried on a file that was not built.
        ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildDatabase(file, kFixtureRows, kFixturePassword));
        db.SQLiteConnection(file, kFixturePassword);
    }

    masterdatatest::TempDataDirectory dir;
    std::string file = dir / "fixture.sqlite";
    LocalDatabaseManager db{Options(kFixturePassword)};
};

}  // namespace

TEST_F(LocalDatabaseQueries, EachOperationSelectsItsRowsInDatabaseOrder) {
    using Rows = std::optional<std::vector<MasterAppCommon>>;
    struct Case {
        const char* name;
        std::function<Rows()> run;
        std::vector<int> ids;
    };
    const char* t = "master_app_commons";
    // The expected ids follow from the fixture rows. Item 150000 belongs to rows 3, 1 and 2 in
    // insertion order; a limit of 2 keeps 3 and 1, and requiring system_type 1 keeps 3 and 2. Row
    // 2 is disabled but still appears in these lists, because only GetListWithoutDisabled filters
    // on enable.
    const std::vector<Case> cases = {
        {"GetList", [&] { return db.GetList<MasterAppCommon>(t); }, {3, 1, 2, 4, 5}},
        {"GetListWithoutDisabled",
         [&] { return db.GetListWithoutDisabled<MasterAppCommon>(t); },
         {3, 1, 4, 5}},
        {"GetListWithOrder asc",
         [&] { return db.GetListWithOrder<MasterAppCommon>(t, true); },
         {1, 2, 3, 4, 5}},
        {"GetListWithOrder desc",
         [&] { return db.GetListWithOrder<MasterAppCommon>(t, false); },
         {5, 4, 3, 2, 1}},
        {"GetListWithId", [&] { return db.GetListWithId<MasterAppCommon>(t, 150000, "item_id"); }, {3, 1, 2}},
        {"GetListWithId none", [&] { return db.GetListWithId<MasterAppCommon>(t, 9, "item_id"); }, {}},
        {"GetListWithOrderAndId asc",
         [&] { return db.GetListWithOrderAndId<MasterAppCommon>(t, 150000, "item_id", true); },
         {1, 2, 3}},
        {"GetListWithOrderAndId desc",
         [&] { return db.GetListWithOrderAndId<MasterAppCommon>(t, 150000, "item_id", false); },
         {3, 2, 1}},
        {"GetListWithTwoIds",
         [&] { return db.GetListWithTwoIds<MasterAppCommon>(t, 150000, "item_id", 1, "system_type"); },
         {3, 2}},
        {"GetListWithIdAndLimit",
         [&] { return db.GetListWithIdAndLimit<MasterAppCommon>(t, 2, 150000, "item_id"); },
         {3, 1}},
        {"GetListWithIdStringAndLimit",
         [&] { return db.GetListWithIdStringAndLimit<MasterAppCommon>(t, "2", "150001", "item_id"); },
         {4, 5}},
        {"GetListWithIdStringAndLimit binds the id",
         [&] {
             // If the id were pasted into the statement, the OR would match all five rows, and the
             // limit of 9 would let them through. The empty result shows that the whole text is
             // compared as one value.
             return db.GetListWithIdStringAndLimit<MasterAppCommon>(t, "9", "150000 OR 1 = 1", "item_id");
         },
         {}},
        {"Query",
         [&] { return db.Query<MasterAppCommon>("SELECT * FROM master_app_commons WHERE amount > 25"); },
         {3, 4, 5}},
    };
    for (const Case& c : cases) {
        const Rows rows = c.run();
        // Checked before the ids are compared, because Ids would make a failed query look like the
        // expected empty result of the cases that match nothing.
        ASSERT_TRUE(rows.has_value()) << c.name;
        EXPECT_EQ(Ids(rows), c.ids) << c.name;
    }
}

TEST_F(LocalDatabaseQueries, ColumnsReachTheMembersOfTheirName) {
    const auto rows = db.GetList<MasterAppCommon>("master_app_commons");
    ASSERT_TRUE(rows);
    const MasterAppCommon& first = rows->front();
    EXPECT_EQ(first.id, 3);
    EXPECT_EQ(first.enable, 1);
    EXPECT_EQ(first.system_type, 1);
    EXPECT_EQ(first.item_id, 150000);
    EXPECT_EQ(first.amount, 30);
    EXPECT_EQ(first.free_limit, 0);  // NULL in the file: the default

    const auto versions = db.GetList<MasterVersions>("versions");
    ASSERT_TRUE(versions);
    ASSERT_EQ(versions->size(), 2u);
    EXPECT_EQ((*versions)[1].type, "android_asset");
    EXPECT_EQ((*versions)[1].version, "v2");

    // Only the selected columns are set; the others keep their defaults.
    const auto partial =
        db.Query<MasterAppCommon>("SELECT amount, 99 AS unknown_column FROM master_app_commons");
    ASSERT_TRUE(partial);
    ASSERT_EQ(partial->size(), 5u);
    EXPECT_EQ(partial->front().amount, 30);
    EXPECT_EQ(partial->front().id, 0);

    // A file-only column has no member; filtering on it still works.
    const auto ranks = db.GetListWithoutDisabled<MasterNftRank>("master_nft_ranks");
    ASSERT_TRUE(ranks);
    EXPECT_EQ(Ids(ranks), std::vector<int>{1});
    EXPECT_EQ(ranks->front().key, "bronze");
}

TEST_F(LocalDatabaseQueries, AFailingQueryGivesNoListAndOneTaggedWarning) {
    using Rows = std::optional<std::vector<MasterAppCommon>>;
    struct Case {
        const char* name;
        std::function<Rows()> run;
    };
    // Some cases name a table or column that does not exist; others pass arguments that would
    // change the statement if taken as SQL text. Both have to end the same way for the caller,
    // with no list and one warning.
    const std::vector<Case> cases = {
        {"missing table", [&] { return db.GetList<MasterAppCommon>("master_nothing"); }},
        {"no enable column", [&] { return db.GetListWithoutDisabled<MasterAppCommon>("versions"); }},
        {"missing table, enabled rows",
         [&] { return db.GetListWithoutDisabled<MasterAppCommon>("master_nothing"); }},
        {"statement in the table name",
         [&] { return db.GetList<MasterAppCommon>("master_app_commons; DROP TABLE versions"); }},
        {"expression in the label",
         [&] { return db.GetListWithId<MasterAppCommon>("master_app_commons", 1, "1 OR id"); }},
        {"quoted label",
         [&] { return db.GetListWithTwoIds<MasterAppCommon>("master_app_commons", 1, "id", 1, "\"id\""); }},
        {"label of the bound query",
         [&] {
             // Taken as SQL, this label would compare id with itself, and the two dashes would
             // turn whatever followed on that line into a comment, so the bound value would no
             // longer count.
             return db.GetListWithIdStringAndLimit<MasterAppCommon>("master_app_commons", "1", "1",
                                                                    "id=id--");
         }},
        {"limit that is not a number",
         [&] {
             return db.GetListWithIdStringAndLimit<MasterAppCommon>("master_app_commons", "all", "1", "id");
         }},
        {"two statements",
         [&] { return db.Query<MasterAppCommon>("SELECT * FROM versions; DELETE FROM versions"); }},
        {"syntax error", [&] { return db.Query<MasterAppCommon>("SELEC * FROM versions"); }},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(c.run().has_value()) << c.name;
        ASSERT_EQ(log.Entries().size(), 1u) << c.name;
        EXPECT_EQ(log.Entries()[0].type, engine::LogType::Warning) << c.name;
        // rfind with start 0 can match only at the beginning, so the result 0 means that the
        // message starts with the tag.
        EXPECT_EQ(log.Entries()[0].message.rfind("[LocalDatabaseManager] ", 0), 0u)
            << log.Entries()[0].message;
        EXPECT_EQ(log.Entries()[0].message.find(kFixturePassword), std::string::npos);
    }
    // Nothing was run by the refused statements.
    EXPECT_EQ(Ids(db.GetList<MasterVersions>("versions")), (std::vector<int>{1, 2}));
}

// Runs one row per case through a text, an int and a 64-bit member. NULL gives the default, the
// integer 42 reaches generation as "42", '12' reaches quest_id as 12 and 2.0 reaches start_time as
// 2. For quest_id, 'abc', 1.5, a blob and 3000000000, which is above the int maximum of
// 2147483647, make the read fail instead of being cut to fit.
TEST(LocalDatabaseValues, EachValueConvertsToItsMembersTypeOrFailsTheRead) {
    struct Case {
        const char* values;  // (id, enable, generation, quest_id, start_time)
        bool readable;
        std::string generation;
        int questId;
        long long startTime;
    };
    const std::vector<Case> cases = {
        {"(1, 1, 'g', 7, 1700000000000)", true, "g", 7, 1700000000000LL},
        {"(1, 1, NULL, NULL, NULL)", true, "", 0, 0},
        {"(1, 1, 42, '12', 2.0)", true, "42", 12, 2},
        {"(1, 1, 'g', -2147483648, -9000000000000000000)", true, "g", -2147483647 - 1,
         -9000000000000000000LL},
        {"(1, 1, 'g', 'abc', 0)", false, "", 0, 0},
        {"(1, 1, 'g', 3000000000, 0)", false, "", 0, 0},
        {"(1, 1, 'g', 1.5, 0)", false, "", 0, 0},
        {"(1, 1, 'g', X'00', 0)", false, "", 0, 0},
    };
    for (const Case& c : cases) {
        masterdatatest::TempDataDirectory dir;
        const std::string file = dir / "values.sqlite";
        ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildDatabase(
            file,
            std::string(
                "INSERT INTO master_quest_schedules (id, enable, generation, quest_id, start_time) VALUES ") +
                c.values + ";",
            ""));
        LocalDatabaseManager db;
        db.SQLiteConnection(file, "");
        // Capturing starts after the connection is open, so the warning looked for below comes
        // from the read.
        testsupport::LogCapture log;
        const auto rows = db.GetList<MasterQuestSchedule>("master_quest_schedules");
        ASSERT_EQ(rows.has_value(), c.readable) << c.values;
        if (!rows) {
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "quest_id")) << c.values;
            continue;
        }
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ(rows->front().generation, c.generation) << c.values;
        EXPECT_EQ(rows->front().quest_id, c.questId) << c.values;
        EXPECT_EQ(rows->front().start_time, c.startTime) << c.values;
    }
}

TEST(LocalDatabaseAccess, AWrongPasswordADamagedFileOrNoConnectionGivesNoListFromEveryQuery) {
    masterdatatest::TempDataDirectory dir;
    const std::string good = dir / "good.sqlite";
    ASSERT_NO_FATAL_FAILURE(masterdatatest::BuildDatabase(good, kFixtureRows, kFixturePassword));
    std::string damagedBytes = masterdatatest::ReadFile(good);
    // Changes bytes 100, 197, 294 and so on to the end, leaving the first 100 as they were. XOR
    // with a value other than zero alters each byte it touches.
    for (std::size_t i = 100; i < damagedBytes.size(); i += 97)
        damagedBytes[i] = static_cast<char>(damagedBytes[i] ^ 0x5a);
    const std::string damaged = dir / "damaged.sqlite";
    masterdatatest::WriteFile(damaged, damagedBytes);

    struct Setup {
        const char* name;
        std::string file;
        std::string password;
    };
    for (const Setup& setup :
         {Setup{"wrong password", good, "not-the-password"}, Setup{"no password", good, ""},
          Setup{"damaged file", damaged, kFixturePassword}, Setup{"not connected", "", ""}}) {
        LocalDatabaseManager db{Options(setup.password)};
        if (!setup.file.empty()) {
            // A wrong password or damaged content does not raise here; it shows only when a query
            // reads the file. A file that cannot be opened is different and does raise, as the
            // last test checks.
            ASSERT_NO_THROW(db.SQLiteConnection(setup.file, setup.password)) << setup.name;
        }
        const char* t = "master_app_commons";
        const std::vector<std::function<bool()>> queries = {
            [&] { return db.GetList<MasterAppCommon>(t).has_value(); },
            [&] { return db.GetListWithoutDisabled<MasterAppCommon>(t).has_value(); },
            [&] { return db.GetListWithOrder<MasterAppCommon>(t, true).has_value(); },
            [&] { return db.GetListWithId<MasterAppCommon>(t, 1, "id").has_value(); },
            [&] { return db.GetListWithOrderAndId<MasterAppCommon>(t, 1, "id", false).has_value(); },
            [&] { return db.GetListWithTwoIds<MasterAppCommon>(t, 1, "id", 1, "enable").has_value(); },
            [&] { return db.GetListWithIdAndLimit<MasterAppCommon>(t, 1, 1, "id").has_value(); },
            [&] { return db.GetListWithIdStringAndLimit<MasterAppCommon>(t, "1", "1", "id").has_value(); },
            [&] { return db.Query<MasterAppCommon>("SELECT * FROM master_app_commons").has_value(); },
        };
        testsupport::LogCapture log;
        for (std::size_t i = 0; i < queries.size(); ++i)
            EXPECT_FALSE(queries[i]()) << setup.name << ", query " << i;
        // Nine queries have to give nine warnings in total; fewer would mean that a failure went
        // unreported, more that one was reported twice.
        EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), queries.size()) << setup.name;
        for (const auto& entry : log.Entries())
            EXPECT_EQ(entry.message.find(kFixturePassword), std::string::npos);
    }
}

TEST(LocalDatabaseAccess, AFileThatCannotBeOpenedRaisesFromTheConnection) {
    masterdatatest::TempDataDirectory dir;
    LocalDatabaseManager db;
    EXPECT_THROW(db.SQLiteConnection(dir / "missing.sqlite", "x"), std::runtime_error);
    EXPECT_FALSE(db.IsConnected());
    // SQLite creates a missing file by default when it opens one, so this checks that the failed
    // connection left nothing behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.sqlite"));
}
