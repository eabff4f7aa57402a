/*
 * Runs the record generator on a small declaration file and checks the header it writes or the
 * error it prints. GenerateRecords writes the declarations into a test's folder, passes that file
 * and the folder as output, and returns the exit code with the output. The refusal cases add one
 * broken line after kTwoRecords, so each error must name the line that follows it.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "GeneratorRun.h"
#include "TempDirectory.h"

namespace {

// Runs the generator on `records` written to a fresh folder, output into that folder.
codegentest::GeneratorRun GenerateRecords(const testsupport::TempDirectory& dir, const std::string& records) {
    testsupport::WriteRaw(dir / "MasterTables.records", records);
    return codegentest::RunGenerator(std::string(KORVO_MASTERTABLE_CODEGEN) + " '" +
                                     (dir / "MasterTables.records") + "' '" + dir.Path() + "'");
}

const char* kTwoRecords =
    "# two records\n"
    "MasterNote table=master_notes : id text:string written_at:long\n"
    "MasterMark extended : mark_id visible:bool\n";

}  // namespace

TEST(MasterTableCodegen, WritesEachRecordWithItsTypesTableAndFieldsInOrder) {
    testsupport::TempDirectory dir;
    const codegentest::GeneratorRun run = GenerateRecords(dir, kTwoRecords);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A header that was not written leaves the stream unopened and the text empty, so every piece
    // looked for below is reported as missing.
    std::ifstream in(dir / "backend/records/master/MasterTableColumns.gen.h");
    const std::string header(std::istreambuf_iterator<char>(in), {});
    // A column without a type, such as id, becomes a 32-bit integer, string an optional, long a
    // 64-bit integer. The `extended` record gets its fields in MasterMarkColumns, and MasterMark
    // itself is only declared; the list of all records still names MasterMark, not the columns
    // struct.
    for (const char* expected : {
             "struct MasterNote {\n    std::int32_t id = 0;\n    std::optional<std::string> text;\n"
             "    std::int64_t written_at = 0;\n",
             "static constexpr std::string_view kTable = \"master_notes\";",
             "Field{\"id\", &MasterNote::id},\n                          Field{\"text\", &MasterNote::text},",
             "struct MasterMarkColumns {\n    std::int32_t mark_id = 0;\n    bool visible = false;\n",
             "class MasterMark;\n",
             "using AllMasterTableRecords = RecordList<\n    MasterNote,\n    MasterMark>;",
         })
        EXPECT_NE(header.find(expected), std::string::npos) << expected;
    EXPECT_EQ(header.find("kTable = \"\""), std::string::npos) << "a record without a table has no kTable";
}

TEST(MasterTableCodegen, RefusesABrokenLineNamingItsLine) {
    // `named` is the reason alone; the file and line are checked separately below. Two cases clash
    // with kTwoRecords: the record name MasterNote and the table master_notes. "MasterOther :" has
    // its colon but no column, and is refused as malformed.
    const struct {
        const char* line;
        const char* named;
    } cases[] = {
        {"MasterOther id", "expected: <Record> [table=<table>] [extended] : <column>[:<type>] ..."},
        {"MasterOther :", "expected: <Record>"},
        {"MasterOther : id weight:float", "column weight: unknown type float"},
        {"MasterOther : id id:long", "column declared twice: id"},
        {"MasterOther : id 2nd", "bad column name 2nd"},
        {"MasterOther sorted : id", "unknown or repeated attribute sorted"},
        {"MasterOther extended extended : id", "unknown or repeated attribute extended"},
        {"MasterNote : id", "record declared twice: MasterNote"},
        {"MasterOther table=master_notes : id", "table master_notes already belongs to MasterNote"},
        {"MasterOther table=master-x : id", "bad table name master-x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        testsupport::TempDirectory dir;
        const codegentest::GeneratorRun run = GenerateRecords(dir, std::string(kTwoRecords) + c.line + "\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("MasterTables.records:4: "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}
