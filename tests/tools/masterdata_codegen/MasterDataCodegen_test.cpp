/*
 * Runs the built generator as a separate process and checks both the text of the files it writes
 * and the messages it prints. Generate writes four input files into a test's own folder, passes
 * their paths and the folder itself on the command line, and hands back the exit code with the
 * joined output; Read then loads generated files for substring searches. An accepted input must
 * exit 0. A refused one must exit 1 with the expected message and leave a checked output file
 * absent. Refusal cases append to or edit the shared input constants, so the line numbers they
 * expect depend on the line counts of those constants.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "GeneratorRun.h"
#include "TempDirectory.h"

namespace {

using codegentest::GeneratorRun;

const char* kOneKind = "enum FruitDefs::Kind\n    None 0\n";

// A catalogue of values 0..4: two folder groups and the members without a template.
const char* kCatalogue =
    "# catalogue\n"
    "enum ShopDefs::Goods 0 4\n"
    "group \"UI/\"\n"
    "    1 Panel \"UI/Panel.prefab\" ShopPanel InGameUI\n"
    "    3 Icon \"UI/shop icon.prefab\" GameObject InGameUI\n"
    "group \"Skill/Attack/\"\n"
    "    2 AttackSkillCutter \"Skill/Attack/Cutter.prefab\" AttackSkillCutter -\n"
    "kinds\n"
    "    0 None\n"
    "    4 NumGoods\n";

// Runs the generator on `schema`, `kinds`, `catalogue` and `loading` written to a fresh folder,
// output into that folder.
GeneratorRun Generate(const testsupport::TempDirectory& dir, const std::string& schema,
                      const std::string& kinds = kOneKind, const std::string& catalogue = kCatalogue,
                      const std::string& loading = "# no tables\n") {
    // The file names matter beyond this function: the generator's errors quote them, and the
    // expected messages look for text such as "schema.tables:9:" or "catalogue.table:5:".
    testsupport::WriteRaw(dir / "schema.tables", schema);
    testsupport::WriteRaw(dir / "kinds.enums", kinds);
    testsupport::WriteRaw(dir / "catalogue.table", catalogue);
    testsupport::WriteRaw(dir / "loading.table", loading);
    // A fatal assertion inside a helper only returns from that helper, so the failure has to be
    // looked for here before the generator is started. The empty result keeps exitCode -1, which
    // matches neither the 0 nor the 1 that callers expect.
    if (testing::Test::HasFatalFailure()) return {};
    // The arguments are positional: tables, kinds, catalogue, loading tables, then the output
    // folder. The command goes through a shell, so the single quotes keep a path with spaces as
    // one argument.
    return codegentest::RunGenerator(std::string(KORVO_CODEGEN) + " '" + (dir / "schema.tables") + "' '" +
                                     (dir / "kinds.enums") + "' '" + (dir / "catalogue.table") + "' '" +
                                     (dir / "loading.table") + "' '" + dir.Path() + "'");
}

std::string Read(const std::string& path) {
    // Binary mode keeps line endings as they were written, which matters because many expected
    // pieces span several lines. A file that cannot be opened reads as an empty string, so a
    // search for expected text fails, but a check that something is absent would pass. Such checks
    // therefore stand beside one that requires text from the same file.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const char* kTwoTables =
    "# two tables\n"
    "table master_notes MasterNote enable in=NoteTables list=masterNotes get=GetNotes,GetNoteList\n"
    "    id int\n"
    "    enable int\n"
    "    text string\n"
    "table master_marks MasterMark all in=MarkTables list=masterMarks\n"
    "    id int\n"
    "    weight long file-only\n";

TEST(MasterDataCodegen, GeneratesTheListsTheLoadOrderAndTheLookupsOfEveryTable) {
    testsupport::TempDirectory dir;
    const GeneratorRun run = Generate(dir, kTwoTables);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::string lists = Read(dir / "masterdata/MasterDataLists.gen.h");
    // The includes come out sorted by name, MarkTables before NoteTables, although the schema
    // declares the notes table first.
    EXPECT_NE(lists.find(
                  "#include \"masterdata/tables/MarkTables.h\"\n#include \"masterdata/tables/NoteTables.h\""),
              std::string::npos)
        << lists;
    // Unlike the includes, the list members follow the order of declaration, notes before marks.
    // The list of member pointers checked next keeps the same order.
    EXPECT_NE(lists.find("std::optional<MasterList<MasterNote>> masterNotes;\n"
                         "    std::optional<MasterList<MasterMark>> masterMarks;"),
              std::string::npos)
        << lists;
    EXPECT_NE(lists.find("&MasterDataLists::masterNotes,\n    &MasterDataLists::masterMarks>;"),
              std::string::npos)
        << lists;

    const std::string lookups = Read(dir / "masterdata/MasterDataListLookups.gen.h");
    // One table may have several lookups: get=GetNotes,GetNoteList gives two functions of the same
    // return type.
    EXPECT_NE(lookups.find("const MasterList<MasterNote>* GetNotes() const;"), std::string::npos) << lookups;
    EXPECT_NE(lookups.find("const MasterList<MasterNote>* GetNoteList() const;"), std::string::npos)
        << lookups;
    EXPECT_EQ(lookups.find("MasterList<MasterMark>*"), std::string::npos)
        << "a table without get= has no lookup";
    EXPECT_NE(Read(dir / "masterdata/MasterDataListLookups.gen.cpp").find("return Lists().masterNotes"),
              std::string::npos);

    // The file-only column weight is left out of the C++ columns but stays in the SQL table, where
    // both int and long become INTEGER. The positive check on id also shows that the header was
    // really read, so the missing weight means something.
    const std::string columns = Read(dir / "masterdata/columns/MasterMarkColumns.gen.h");
    EXPECT_NE(columns.find("int id{};"), std::string::npos) << columns;
    EXPECT_EQ(columns.find("weight"), std::string::npos) << "a file-only column has no member";
    EXPECT_NE(Read(dir / "masterdata/schema.sql")
                  .find("CREATE TABLE \"master_marks\" (\"id\" INTEGER, \"weight\" INTEGER);"),
              std::string::npos);
}

TEST(MasterDataCodegen, RefusesATableDeclarationItCannotGenerateFrom) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each line is appended to kTwoTables, and some cases fail only because of what stands there:
    // masterNotes and GetNoteList are already taken by the first table. The x-y case has its list
    // attribute, but the value cannot be a C++ name, and it gets the same message as a missing
    // attribute.
    const Case cases[] = {
        {"table t MasterT all", "expected: table <name> <RowClass> enable|all in=<Family> list=<field>"},
        {"table t MasterT all in=F get=GetT", "a table needs in=<Family> and list=<field>"},
        {"table t MasterT all in=F list=x-y", "a table needs in=<Family> and list=<field>"},
        {"table t MasterT all in=F list=ts tint=1", "unknown or repeated attribute tint=1"},
        {"table t MasterT all in=F list=ts list=us", "unknown or repeated attribute list=us"},
        {"table t MasterT all in=F list=masterNotes", "list field declared twice"},
        {"table t MasterT all in=F list=ts get=GetNoteList", "getter declared twice: GetNoteList"},
        {"table t MasterT all in=F list=ts get=Get(T)", "bad getter name Get(T)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new folder for each case, so that no output of an earlier case can be taken for output
        // of this one.
        testsupport::TempDirectory dir;
        const GeneratorRun run = Generate(dir, std::string(kTwoTables) + c.line + "\n    id int\n");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("schema.tables:9: " + std::string(c.message)), std::string::npos)
            << run.output;
        EXPECT_FALSE(std::ifstream(dir / "masterdata/MasterDataLists.gen.h")) << "nothing is written";
    }
}

TEST(MasterDataCodegen, GeneratesEachKindEnumerationWithItsMemberNames) {
    testsupport::TempDirectory dir;
    // The values cover a negative number, zero and a gap from 0 to 38, so a generator that
    // numbered the members itself would fail. The second enumeration has a nested namespace:
    // Outer::PlantDefs::Kind must give the file name OuterPlantDefsKind, the parts joined without
    // "::", while the namespace line inside keeps them.
    const GeneratorRun run = Generate(dir, kTwoTables,
                                      "# kinds\n"
                                      "enum FruitDefs::Kind\n    Nothing -1\n    Apple 0\n    Pear 38\n"
                                      "enum Outer::PlantDefs::Kind\n    Fern 2\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::string fruit = Read(dir / "masterdata/definitions/FruitDefsKind.gen.h");
    EXPECT_NE(
        fruit.find("namespace FruitDefs {\n\nenum class Kind : int {\n    Nothing = -1,\n    Apple = 0,\n"
                   "    Pear = 38,\n};"),
        std::string::npos)
        << fruit;
    EXPECT_NE(fruit.find("struct EnumMembers<FruitDefs::Kind> {"), std::string::npos) << fruit;
    EXPECT_NE(
        Read(dir / "masterdata/definitions/OuterPlantDefsKind.gen.h").find("namespace Outer::PlantDefs {"),
        std::string::npos);
    // All the enumerations share this one names file, so the members of both Kinds are looked for
    // in it.
    const std::string names = Read(dir / "masterdata/KindNames.gen.cpp");
    EXPECT_NE(names.find(
                  "{E::Nothing, \"Nothing\"},\n        {E::Apple, \"Apple\"},\n        {E::Pear, \"Pear\"},"),
              std::string::npos)
        << names;
    EXPECT_NE(names.find("{E::Fern, \"Fern\"},"), std::string::npos) << names;
}

TEST(MasterDataCodegen, RefusesAKindDeclarationItCannotGenerateFrom) {
    struct Case {
        const char* lines;
        const char* message;
    };
    const Case cases[] = {
        {"enum Kind\n    A 1\n", "kinds.enums:3: expected: enum <Namespace>::<Enum>"},
        {"enum FruitDefs::Kind\n    A 1\n", "kinds.enums:3: FruitDefs::Kind declared twice"},
        {"enum PlantDefs::Kind\n    A 1\n    A 2\n", "kinds.enums:5: member declared twice: A"},
        {"enum PlantDefs::Kind\n    A 1\n    B 1\n", "kinds.enums:5: B has the value of A"},
        {"enum PlantDefs::Kind\n    A 1x\n", "kinds.enums:4: bad value 1x"},
        {"enum PlantDefs::Kind\n    A 2147483648\n", "kinds.enums:4: value out of int range: 2147483648"},
        {"enum PlantDefs::Kind\n    A-B 1\n", "kinds.enums:4: expected: <member> <value>"},
        {"enum PlantDefs::Kind\n", "has no members"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        testsupport::TempDirectory dir;
        const GeneratorRun run = Generate(dir, kTwoTables, std::string(kOneKind) + c.lines);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(std::ifstream(dir / "masterdata/KindNames.gen.cpp")) << "nothing is written";
    }
}

TEST(MasterDataCodegen, GeneratesTheCatalogueKindsInValueOrderAndItsRowsInFileOrder) {
    testsupport::TempDirectory dir;
    const GeneratorRun run = Generate(dir, kTwoTables);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The catalogue lists the values as 1, 3, 2, 0, 4, over two groups and the `kinds` section.
    // The enumeration must merge them into 0 to 4.
    const std::string kinds = Read(dir / "masterdata/definitions/ShopDefsGoods.gen.h");
    EXPECT_NE(kinds.find("// Generated from content/masterdata/catalogue.table"), std::string::npos) << kinds;
    EXPECT_NE(
        kinds.find("enum class Goods : int {\n    None = 0,\n    Panel = 1,\n    AttackSkillCutter = 2,\n"
                   "    Icon = 3,\n    NumGoods = 4,\n};"),
        std::string::npos)
        << kinds;
    EXPECT_NE(Read(dir / "masterdata/KindNames.gen.cpp").find("{E::NumGoods, \"NumGoods\"},"),
              std::string::npos);
    // The rows keep the file's order, so Icon (3) comes before AttackSkillCutter (2). None and
    // NumGoods come from the `kinds` section, have no template and so get no row. The label "-"
    // becomes an empty string.
    const std::string rows = Read(dir / "masterdata/definitions/ShopDefsGoodsCatalogue.gen.h");
    EXPECT_NE(
        rows.find(
            "inline constexpr GoodsCatalogueRow kGoodsCatalogue[] = {\n"
            "    {Goods::Panel, \"UI/Panel.prefab\", \"ShopPanel\", \"InGameUI\"},\n"
            "    {Goods::Icon, \"UI/shop icon.prefab\", \"GameObject\", \"InGameUI\"},\n"
            "    {Goods::AttackSkillCutter, \"Skill/Attack/Cutter.prefab\", \"AttackSkillCutter\", \"\"},\n"
            "};"),
        std::string::npos)
        << rows;
}

// Each case replaces one line of kCatalogue; the error names the file, the line and the row.
TEST(MasterDataCodegen, RefusesACatalogueRowThatBreaksARuleNamingTheRow) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Lines of kCatalogue: enum 2, Panel 4, Icon 5, AttackSkillCutter 7, None 9, NumGoods 10.
    // Value 1 for Icon breaks the rising order inside its own group, while value 1 for
    // AttackSkillCutter stands first in another group and is therefore reported as repeated. The
    // asset name is the file name without folder and extension, so Skill/Attack/Panel.prefab
    // clashes with UI/Panel.prefab although the addresses differ. Removing NumGoods leaves value 4
    // of the range 0..4 unfilled, and no single line can be named for that.
    const Case cases[] = {
        {"    3 Icon", "    1 Icon",
         "catalogue.table:5: row Icon: value 1 out of order in its group (after 1)"},
        {"    2 AttackSkillCutter", "    1 AttackSkillCutter",
         "catalogue.table:7: row AttackSkillCutter: value 1 repeated: Panel (line 4)"},
        {"    2 AttackSkillCutter", "    2 Panel", "catalogue.table:7: row Panel: member repeated (line 4)"},
        {"    4 NumGoods", "    5 NumGoods", "catalogue.table:10: row NumGoods: value 5 outside 0..4"},
        {"    0 None", "    -1 None", "catalogue.table:9: row None: value -1 outside 0..4"},
        {"\"Skill/Attack/Cutter.prefab\"", "\"Skill/Attack/Panel.prefab\"",
         "catalogue.table:7: row AttackSkillCutter: asset name Panel repeated: Panel"},
        {"\"UI/shop icon.prefab\"", "\"UI/Panel.prefab\"",
         "catalogue.table:5: row Icon: address UI/Panel.prefab repeated: Panel"},
        {"\"Skill/Attack/Cutter.prefab\"", "\"Skill/Cutter.prefab\"",
         "catalogue.table:7: row AttackSkillCutter: address Skill/Cutter.prefab is not in the folder "
         "Skill/Attack/"},
        {"    4 NumGoods", "    3 NumGoods",
         "catalogue.table:10: row NumGoods: value 3 repeated: Icon (line 5)"},
        {"    4 NumGoods\n", "", "value 4 has no member"},
        {"    1 Panel \"UI/Panel.prefab\" ShopPanel InGameUI", "    1 Panel \"UI/Panel.prefab\" ShopPanel",
         "catalogue.table:4: expected: <value> <member> \"<address>\" <component type> <label|->"},
        {"enum ShopDefs::Goods 0 4", "enum ShopDefs::Goods 4 0",
         "catalogue.table:2: the last value is below the first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string catalogue = kCatalogue;
        // Only the first match is replaced, so `from` has to be long enough to hit the intended
        // line; the leading spaces and the value help with that. The assertion stops the test when
        // kCatalogue no longer holds the text, because replace would throw on npos.
        const size_t at = catalogue.find(c.from);
        ASSERT_NE(at, std::string::npos);
        catalogue.replace(at, std::string(c.from).size(), c.to);
        testsupport::TempDirectory dir;
        const GeneratorRun run = Generate(dir, kTwoTables, kOneKind, catalogue);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(std::ifstream(dir / "masterdata/KindNames.gen.cpp")) << "nothing is written";
    }
}

TEST(MasterDataCodegen, RefusesTheCatalogueKindsDeclaredAgainInTheKindFile) {
    testsupport::TempDirectory dir;
    // The catalogue already generates ShopDefs::Goods, so a second declaration in the kind file
    // would define the same enumeration twice. It is refused even though its one member agrees
    // with the catalogue.
    const GeneratorRun run =
        Generate(dir, kTwoTables, std::string(kOneKind) + "enum ShopDefs::Goods\n    None 0\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("ShopDefs::Goods is declared by the catalogue"), std::string::npos)
        << run.output;
}

// Blaze (3) stands after Guillotine (21): the kind file need not be in value order, unlike a group
// of the catalogue.
const char* kSkills = "enum SkillDefs::Kind\n    None 0\n    Cutter 2\n    Guillotine 21\n    Blaze 3\n";

// Tables over kSkills and kCatalogue.
const char* kLoading =
    "# tables\n"
    "process PlayerSkillProcesser.processTypesByKind\n"
    "    PlayerSkillProcessGuillotineCutter Cutter Guillotine\n"
    "    PlayerSkillProcessBlaze Blaze\n"
    "attackTable\n"
    "    PlayerSkillProcessGuillotineCutter AttackSkillCutter:5 Panel:1 AttackSkillCutter:5\n"
    "seTable\n"
    "    PlayerSkillProcessBlaze SubSkill_Blaze_Appear\n"
    "bases\n"
    "    AttackSkillCutter AttackSkillObject\n"
    "    AttackSkillObject ActionObject\n";

TEST(MasterDataCodegen, GeneratesTheProcessTablesLoadingTargetsAndBaseTypesByClassName) {
    testsupport::TempDirectory dir;
    const GeneratorRun run = Generate(dir, kTwoTables, kSkills, kCatalogue, kLoading);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string header = Read(dir / "masterdata/definitions/LoadingTargetDefsTables.gen.h");
    // A process row with several kinds turns into one generated row per kind, so the class for
    // Cutter and Guillotine appears twice, in the order of the table. The attack row lists
    // AttackSkillCutter:5 twice, and both entries must survive in their places, with Panel between
    // them: a repeat with the same count is accepted and not merged.
    for (const char* expected : {
             "inline constexpr ProcessClassRow kProcessRows0[] = {\n"
             "    {SkillDefs::Kind::Cutter, \"PlayerSkillProcessGuillotineCutter\"},\n"
             "    {SkillDefs::Kind::Guillotine, \"PlayerSkillProcessGuillotineCutter\"},\n"
             "    {SkillDefs::Kind::Blaze, \"PlayerSkillProcessBlaze\"},\n};",
             "{\"PlayerSkillProcesser.processTypesByKind\", kProcessRows0},",
             "inline constexpr LoadedObjectCount kAttackPairs0[] = {\n"
             "    {ShopDefs::Goods::AttackSkillCutter, 5},\n    {ShopDefs::Goods::Panel, 1},\n"
             "    {ShopDefs::Goods::AttackSkillCutter, 5},\n};",
             "KorvoAudioDefinition::InGamePlayerSoundDefs::Kind::SubSkill_Blaze_Appear,",
             "{\"PlayerSkillProcessBlaze\", kSounds0},",
             "{\"AttackSkillCutter\", \"AttackSkillObject\"},",
         })
        EXPECT_NE(header.find(expected), std::string::npos) << expected << "\n" << header;
}

// Each case replaces one piece of kLoading; the error names the file, the line and the row.
TEST(MasterDataCodegen, RefusesALoadingTableRowThatBreaksARuleNamingTheRow) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"Blaze\nattackTable", "Cutter\nattackTable",
         "loading.table:4: row PlayerSkillProcessBlaze: Cutter already has the class "
         "PlayerSkillProcessGuillotineCutter"},
        {"PlayerSkillProcessBlaze Blaze", "PlayerSkillProcessBlaze Kettle",
         "loading.table:4: row PlayerSkillProcessBlaze: Kettle is no member of SkillDefs::Kind"},
        {"PlayerSkillProcessBlaze Blaze", "PlayerSkillProcessGuillotineCutter Blaze",
         "loading.table:4: row PlayerSkillProcessGuillotineCutter: repeated in its table"},
        {"Panel:1", "Icon:0",
         "loading.table:6: row PlayerSkillProcessGuillotineCutter: Icon has a count below 1"},
        {"Panel:1", "None:1",
         "loading.table:6: row PlayerSkillProcessGuillotineCutter: None is no catalogue kind with a "
         "template"},
        {"Panel:1 AttackSkillCutter:5", "Panel:1 AttackSkillCutter:4",
         "loading.table:6: row PlayerSkillProcessGuillotineCutter: AttackSkillCutter stands twice with two "
         "counts"},
        {"seTable\n", "    PlayerSkillProcessBlaze Panel:2\nseTable\n",
         "loading.table:7: row PlayerSkillProcessBlaze: Panel already stands in the row of "
         "PlayerSkillProcessGuillotineCutter"},
        {"Panel:1", "Panel",
         "loading.table:6: row PlayerSkillProcessGuillotineCutter: expected <kind>:<count>"},
        {"SubSkill_Blaze_Appear", "SubSkill_Blaze_Appear SubSkill_Blaze_Appear",
         "loading.table:8: row PlayerSkillProcessBlaze: SubSkill_Blaze_Appear listed twice"},
        {"AttackSkillObject ActionObject", "AttackSkillObject AttackSkillCutter",
         "loading.table:11: row AttackSkillObject: its base chain returns to AttackSkillObject"},
        {"bases\n", "tables\n",
         "loading.table:9: expected: process <Owner>.<table>, attackTable, seTable or bases"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        std::string loading = kLoading;
        const size_t at = loading.find(c.from);
        ASSERT_NE(at, std::string::npos);
        loading.replace(at, std::string(c.from).size(), c.to);
        testsupport::TempDirectory dir;
        const GeneratorRun run = Generate(dir, kTwoTables, kSkills, kCatalogue, loading);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(std::ifstream(dir / "masterdata/KindNames.gen.cpp")) << "nothing is written";
    }
}

}  // namespace
