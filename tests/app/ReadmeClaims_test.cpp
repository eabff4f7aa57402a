// README.md against the project: the make targets, developer scenes and demo files it names exist,
// and it names every registered scene, every demo file and every folder of src/ and tools/.
#include "ReadmeClaims.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RegisteredDevScenes.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string and no error, so the caller has to check that
// it got text.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(fs::path(KORVO_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names of the entries of a source folder, files or folders, each as `prefix + name`.
std::vector<std::string> EntriesOf(const std::string& folder, bool folders, const std::string& prefix) {
    std::vector<std::string> names;
    // Looks at the folder's direct entries only. Their order is unspecified, so the faults derived
    // from them may come in a different order on another machine. A folder that does not exist
    // makes the iterator throw, which fails the test.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(KORVO_SOURCE_DIR) / folder))
        if (entry.is_directory() == folders) names.push_back(prefix + entry.path().filename().string());
    return names;
}

TEST(ReadmeClaimsTest, TheReadmeNamesWhatTheProjectHoldsAndAllItsScenesDemoFilesAndFolders) {
    apptest::ProjectFacts facts;
    facts.makeTargets = apptest::MakefileTargets(ReadSourceFile("Makefile"));
    facts.devScenes = apptest::RegisteredDevScenes();
    facts.demoFiles = EntriesOf("content/demo", false, "");
    facts.folders = EntriesOf("src", true, "src/");
    for (const std::string& tool : EntriesOf("tools", true, "tools/"))
        facts.folders.push_back(tool);
    // The facts are checked before the comparison because an empty scene or demo file list would
    // leave the "named nowhere" loops with nothing to do, and an incomplete README could pass
    // them.
    ASSERT_TRUE(facts.makeTargets.count("run") && facts.makeTargets.count("test"));
    ASSERT_FALSE(facts.devScenes.empty()) << "korvo listed no developer scene";
    ASSERT_FALSE(facts.demoFiles.empty());
    const std::string readme = ReadSourceFile("README.md");
    ASSERT_FALSE(readme.empty());
    // Reports each fault as a failure of its own, so one run shows everything there is to correct
    // in the README.
    for (const std::string& fault : apptest::CheckReadme(readme, facts))
        ADD_FAILURE() << fault;
}

// Small fixed facts that keep the cases below independent of the real project. A change here has
// to be matched in kGoodReadme, which must name each scene, demo file and folder and no unknown
// target.
apptest::ProjectFacts SmallProject() {
    apptest::ProjectFacts facts;
    facts.makeTargets = {"run", "test", "run-battle"};
    facts.devScenes = {"Welcome", "PlayerWalk"};
    facts.demoFiles = {"uikit.txt"};
    facts.folders = {"src/ingame", "tools/soundgen"};
    return facts;
}

// A README of SmallProject that holds, one line per entry.
const std::vector<std::string> kGoodReadme = {
    "# korvo",
    "Start with `make run`; `make test` runs the tests.",
    "| `Welcome` | `korvo --dev-scene Welcome --input content/demo/uikit.txt` | the welcome screen |",
    "| `PlayerWalk` | `korvo --dev-scene PlayerWalk` | a walk |",
    "```",
    "make run-battle",
    "```",
    "Layout: src/ingame/ and tools/soundgen.",
};

// One edit of the good README and the exact faults expected from it, in the order CheckReadme
// reports them.
struct ReadmeCase {
    const char* what;
    int line;  // 1-based line of kGoodReadme replaced by text; 0: none
    std::string text;
    std::vector<std::string> faults;
};

TEST(ReadmeClaimsTest, EachFaultOfTheReadmeNamesItsLineOrWhatIsNamedNowhere) {
    const std::vector<ReadmeCase> cases = {
        {"the README that holds", 0, "", {}},
        {"a misspelt scene",
         4,
         "| `PlayerWalk` | `korvo --dev-scene PlayerWlak` | a walk |",
         {"README.md:4: `--dev-scene PlayerWlak` names no registered developer scene",
          "README.md: the developer scene PlayerWalk is named nowhere (no `--dev-scene PlayerWalk`)"}},
        {"a target the Makefile lacks; make in prose is no command",
         2,
         "Start with `make run-solo`; make sure `make test` passes.",
         {"README.md:2: `make run-solo` names no target of the Makefile"}},
        {"a target in a fenced block",
         6,
         "make bench",
         {"README.md:6: `make bench` names no target of the Makefile"}},
        {"options and assignments before the target", 2, "Start with `make -j4 JOBS=2 run`.", {}},
        {"a demo file that is not there",
         3,
         "| `Welcome` | `korvo --dev-scene Welcome --input content/demo/uikitt.txt`. |",
         {"README.md:3: content/demo/uikitt.txt is not a file of content/demo/",
          "README.md: content/demo/uikit.txt is named nowhere"}},
        {"a placeholder scene name",
         8,
         "Layout: src/ingame/ and tools/soundgen; `--dev-scene NAME` runs one.",
         {}},
        {"a folder named only inside a longer name",
         8,
         "Layout: src/ingamex/ and tools/soundgen.",
         {"README.md: the folder src/ingame is named nowhere"}},
    };
    for (const ReadmeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string readme;
        for (std::size_t i = 0; i < kGoodReadme.size(); ++i)
            readme += (static_cast<int>(i) + 1 == c.line ? c.text : kGoodReadme[i]) + "\n";
        // Vector equality demands the same texts, count and order, so an unexpected extra fault
        // fails the case too.
        EXPECT_EQ(apptest::CheckReadme(readme, SmallProject()), c.faults) << readme;
    }
}

TEST(ReadmeClaimsTest, TheMakefileTargetsAreTheNamesOfItsRulesNotOfItsAssignments) {
    // Most lines here are near misses that hold a colon without adding a target: assignments with
    // a colon in the operator or the value, a special target, a recipe line, a comment, a pattern
    // rule and a name with a variable. Only "all" and "run run-battle" are plain rules, and the
    // latter yields two names.
    const std::string makefile =
        "JOBS := 4\n"
        "RUN_ARGS ?= a:b\n"
        "SOURCES = find src:tests\n"
        ".PHONY: all run\n"
        "all: build\n"
        "run run-battle: build\n"
        "\techo \"echo: b\"\n"
        "# commented: out\n"
        "%.o: %.c\n"
        "$(BUILD)/x: y\n";
    EXPECT_EQ(apptest::MakefileTargets(makefile), (std::set<std::string>{"all", "run", "run-battle"}));
}

}  // namespace
