/*
 * Builds password-protected master databases from a schema and SQL row files in a temporary
 * folder. The first test lists the row files, builds, and reads the result back through the game's
 * own database manager. The second makes a build fail and checks both the error text and that the
 * earlier output file survives.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "MasterDatabaseBuilder.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/MasterDataTestSupport.h"
#include "masterdata/tables/AppTables.h"

using namespace KorvoMasterData;

TEST(MasterDatabaseBuilder, AppliesTheRowFilesInNameOrderOverTheSchema) {
    masterdatatest::TempDataDirectory dir;
    // The order decides the result: run before a.sql, this update would match no row and the
    // version would stay "first". Writing b.sql first keeps creation order from passing for name
    // order.
    masterdatatest::WriteFile(dir / "rows/b.sql", "UPDATE versions SET version = 'second' WHERE id = 1;");
    masterdatatest::WriteFile(dir / "rows/a.sql",
                              "INSERT INTO versions (id, type, version) VALUES (1, 'masterdata', 'first');");
    masterdatatest::WriteFile(dir / "rows/notes.txt", "not sql");
    const auto files = masterdata_build::RowFilesIn(dir / "rows");
    // notes.txt is left out because it is no SQL file.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(std::filesystem::path(files[0]).filename(), "a.sql");

    masterdata_build::BuildOptions options;
    options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
    options.rowFiles = files;
    options.outputPath = dir / "out/master.sqlite";
    options.password = "builder-password";
    std::string error;
    ASSERT_TRUE(masterdata_build::BuildMasterDatabase(options, &error)) << error;

    Orvex::LocalDatabaseManager db;
    // The database opens with the password it was built with.
    db.SQLiteConnection(options.outputPath, options.password);
    const auto versions = db.GetList<MasterVersions>("versions");
    ASSERT_TRUE(versions);
    ASSERT_EQ(versions->size(), 1u);
    EXPECT_EQ(versions->front().version, "second");
}

TEST(MasterDatabaseBuilder, AnSqlErrorNamesTheFileLineAndStatementAndKeepsTheOldOutput) {
    masterdatatest::TempDataDirectory dir;
    const std::string bad = dir / "rows/bad.sql";
    masterdatatest::WriteFile(bad,
                              "INSERT INTO versions (id, type, version) VALUES (1, 'a', 'b');\n\n"
                              "INSERT INTO versions (id, nonexistent) VALUES (2, 'x');\n");
    const std::string output = dir / "master.sqlite";
    masterdatatest::WriteFile(output, "previous build");

    masterdata_build::BuildOptions options;
    options.schemaPath = KORVO_MASTERDATA_SCHEMA_SQL;
    options.rowFiles = {bad};
    options.outputPath = output;
    options.password = "builder-password";
    std::string error;
    EXPECT_FALSE(masterdata_build::BuildMasterDatabase(options, &error));
    EXPECT_NE(error.find(bad), std::string::npos) << error;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_NE(error.find("INSERT INTO versions (id, nonexistent) VALUES (2, 'x');"), std::string::npos)
        << error;
    EXPECT_NE(error.find("nonexistent"), std::string::npos) << error;
    EXPECT_EQ(masterdatatest::ReadFile(output), "previous build");
    // The builder's working file must be gone after a failure too.
    EXPECT_FALSE(std::filesystem::exists(output + ".building"));

    // A row file that cannot be read also fails the build and is named.
    options.rowFiles = {dir / "rows/missing.sql"};
    EXPECT_FALSE(masterdata_build::BuildMasterDatabase(options, &error));
    EXPECT_NE(error.find("missing.sql"), std::string::npos) << error;
}
