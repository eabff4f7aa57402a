/*
 * Checks which folder the engine uses for persistent data: one taken from XDG_DATA_HOME, one below
 * HOME, or an override, and that the folder exists once its path has been asked for. The override
 * and the environment belong to the whole process, so the fixture and ScopedEnv undo them after
 * each test. Expected paths are built below a TempDirectory, which also lets the tests provoke a
 * folder that cannot be created.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <ostream>

#include "TempDirectory.h"
#include "support/LogCapture.h"

namespace {

using engine::Application;
using testsupport::TempDirectory;
namespace fs = std::filesystem;

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
  public:
    // The old value is copied before the environment changes, because setenv or unsetenv may
    // invalidate the pointer from getenv. A nullopt value removes the variable, which is a
    // different case from setting it to "".
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    // nullopt means the variable did not exist, so the destructor removes it instead of leaving it
    // empty.
    std::optional<std::string> old_;
};

class ApplicationTest : public testing::Test {
  protected:
    // Clears the override so it cannot leak into the next test. This runs before temp_ is
    // destroyed, so the override does not outlast the folder it points into.
    void TearDown() override { Application::SetPersistentDataPath(""); }
    TempDirectory temp_;
};

struct DefaultPathCase {
    const char* name;
    std::optional<std::string> xdgDataHome;  // relative to the temporary folder when it starts with '@'
    std::string expected;                    // relative to the temporary folder
};

void PrintTo(const DefaultPathCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one from ApplicationTest.
class DefaultDataPathTest : public ApplicationTest, public testing::WithParamInterface<DefaultPathCase> {};

TEST_P(DefaultDataPathTest, FollowsTheEnvironmentAndCreatesTheFolder) {
    const DefaultPathCase& c = GetParam();
    std::optional<std::string> xdg = c.xdgDataHome;
    // The temporary folder is known only at run time, so the table marks it with '@': "@xdg/"
    // becomes the folder's path plus "/xdg/", trailing slash included. "relative/data" has no mark
    // and goes through unchanged.
    if (xdg && !xdg->empty() && (*xdg)[0] == '@') xdg = temp_.Path() + "/" + xdg->substr(1);
    ScopedEnv xdgEnv("XDG_DATA_HOME", xdg);
    // The fallback cases create their folder below HOME, so HOME must point into the temporary
    // folder too.
    ScopedEnv homeEnv("HOME", temp_ / "home");
    Application::SetPersistentDataPath("");

    const std::string path = Application::persistentDataPath();

    EXPECT_EQ(path, temp_ / c.expected);
    EXPECT_TRUE(fs::is_directory(path));
}

// An unset, empty or relative XDG_DATA_HOME must all lead to the folder below HOME. The last
// argument names each case; gtest needs these names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultDataPathTest,
    testing::Values(DefaultPathCase{"XdgDataHomeSet", "@xdg", "xdg/korvo"},
                    DefaultPathCase{"XdgDataHomeWithTrailingSlash", "@xdg/", "xdg/korvo"},
                    DefaultPathCase{"XdgDataHomeUnset", std::nullopt, "home/.local/share/korvo"},
                    DefaultPathCase{"XdgDataHomeEmpty", "", "home/.local/share/korvo"},
                    DefaultPathCase{"XdgDataHomeRelativeIsIgnored", "relative/data",
                                    "home/.local/share/korvo"}),
    [](const testing::TestParamInfo<DefaultPathCase>& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, OverrideReplacesTheDefaultUntilCleared) {
    ScopedEnv xdgEnv("XDG_DATA_HOME", temp_ / "xdg");

    Application::SetPersistentDataPath(temp_ / "custom/data/");
    EXPECT_EQ(Application::persistentDataPath(), temp_ / "custom/data");
    EXPECT_TRUE(fs::is_directory(temp_ / "custom/data"));

    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), temp_ / "xdg/korvo");
}

TEST_F(ApplicationTest, RelativeOverrideIsResolvedAgainstTheFolderCurrentWhenSet) {
    const fs::path before = fs::current_path();
    // The current folder is put back before the path is read, so the test passes only if the
    // relative path was resolved when it was set. "./rel/../data" must also be reduced to "data".
    fs::current_path(temp_.Path());
    Application::SetPersistentDataPath("./rel/../data");
    fs::current_path(before);

    EXPECT_EQ(Application::persistentDataPath(), temp_ / "data");
    EXPECT_TRUE(fs::is_directory(temp_ / "data"));
}

TEST_F(ApplicationTest, TemporaryCachePathIsACreatedFolderInsideTheDataFolder) {
    Application::SetPersistentDataPath(temp_ / "data");

    const std::string cache = Application::temporaryCachePath();

    EXPECT_EQ(cache, temp_ / "data/cache");
    EXPECT_TRUE(fs::is_directory(cache));
}

TEST_F(ApplicationTest, DataFolderThatCannotBeCreatedIsReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(temp_ / "file", "x"));
    // "file" is a regular file, so no folder can be made below it. The path is still returned both
    // times, but two reads may log only one error.
    Application::SetPersistentDataPath(temp_ / "file/data");
    testsupport::LogCapture log({"cannot create data folder"});

    EXPECT_EQ(Application::persistentDataPath(), temp_ / "file/data");
    EXPECT_EQ(Application::persistentDataPath(), temp_ / "file/data");

    ASSERT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, temp_ / "file/data"));
}

}  // namespace
