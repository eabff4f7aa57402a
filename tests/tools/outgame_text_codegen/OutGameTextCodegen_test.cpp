// The OutGameText generator: the header it writes, and the declarations that stop the build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GeneratorRun.h"
#include "TempDirectory.h"

namespace {

using codegentest::GeneratorRun;

// The three entries cover the three cases: no argument, a positional one ({0:F2}) and named ones.
// The Japanese and English texts of KEY_COUNT use the same names.
const char* kTable = R"({"entries": {
    "KEY_OK": {"ja": "OK", "en": "OK"},
    "KEY_RATE": {"ja": "確率 {0:F2}%", "en": "Rate {0:F2}%"},
    "KEY_COUNT": {"ja": "{current}/{max}人", "en": "{current} of {max}"}}})";

GeneratorRun Generate(const testsupport::TempDirectory& dir, const std::string& keys,
                      const std::string& table = kTable) {
    // Unlike a generator that fills a folder, this one takes the path of the header itself as its
    // last argument.
    testsupport::WriteRaw(dir / "OutGameText.keys", keys);
    testsupport::WriteRaw(dir / "table.json", table);
    // A failed write ends here with exitCode -1, which no test accepts, so the generator never
    // runs on incomplete input.
    if (testing::Test::HasFatalFailure()) return {};
    return codegentest::RunGenerator(std::string(KORVO_OUTGAME_TEXT_CODEGEN) + " '" +
                                     (dir / "OutGameText.keys") + "' '" + (dir / "table.json") + "' '" +
                                     (dir / "OutGameText.gen.h") + "'");
}

std::string Read(const std::string& path) {
    // A missing file reads as an empty string, which makes the searches for expected text fail.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(OutGameTextCodegenTest,
     PlainKeysBecomeConstantsAndKeysWithArgumentsObjectsTakingThemInTheDeclaredOrder) {
    testsupport::TempDirectory dir;
    // KEY_COUNT is declared as max, current, while its texts use current first, so the checks
    // below can tell the declared order from the order in the text. KEY_RATE has only a positional
    // argument, which is not declared, so it becomes a plain constant like KEY_OK.
    const GeneratorRun run =
        Generate(dir, "# keys\nKEY_COUNT max current\nKEY_OK\nKEY_RATE  # positional only\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string header = Read(dir / "OutGameText.gen.h");
    EXPECT_NE(header.find("static constexpr const char* KEY_OK = \"KEY_OK\";"), std::string::npos) << header;
    EXPECT_NE(header.find("static constexpr const char* KEY_RATE = \"KEY_RATE\";"), std::string::npos);
    EXPECT_NE(header.find(
                  "std::string GetLocalizedString(const std::string& max, const std::string& current) const"),
              std::string::npos)
        << header;
    // Each parameter is paired with its own name, so the order of the declaration does not affect
    // which placeholder it fills.
    EXPECT_NE(header.find("{{\"max\", max}, {\"current\", current}}"), std::string::npos);
    EXPECT_NE(header.find("static inline const Class_KEY_COUNT KEY_COUNT{};"), std::string::npos);
}

TEST(OutGameTextCodegenTest, AMissingKeyOrArgumentsOtherThanTheTextsStopWithTheKeysNameAndWriteNothing) {
    struct Case {
        const char* what;
        const char* keys;
        const char* message;
    };
    // The messages list argument names in alphabetical order: "current max extra" is reported as
    // current, extra, max. KEY_COUNT without arguments is refused as well, so named arguments
    // cannot be left undeclared by accident. The repeated key is reported at its second line.
    const Case cases[] = {
        {"a key the table lacks", "KEY_OK\nKEY_GONE\n", "OutGameText needs KEY_GONE, which"},
        {"an argument the texts lack", "KEY_COUNT current max extra\n",
         "KEY_COUNT (en) takes the named arguments current, max, declared current, extra, max"},
        {"named arguments undeclared", "KEY_COUNT\n",
         "KEY_COUNT (en) takes the named arguments current, max"},
        {"a key declared twice", "KEY_OK\nKEY_OK\n", ":2: KEY_OK is declared twice"},
        {"an argument twice", "KEY_COUNT max max\n", "argument 'max' is not a name or appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDirectory dir;
        const GeneratorRun run = Generate(dir, c.keys);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // The folder is new for each case, so a header found here could only come from this
        // refused run.
        EXPECT_FALSE(std::filesystem::exists(dir / "OutGameText.gen.h"));
    }
}

}  // namespace
