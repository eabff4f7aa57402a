// The korvo executable's start through the root scene's scene loader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

TEST(SceneFlowBinaryTest, TheRootSceneGameMainGoesToTheTitleSceneThroughTheSceneLoaderUnderItsLabel) {
    testsupport::ChildProcess korvo(KORVO_BINARY, {"--headless", "--frames", "240"});
    ASSERT_EQ(korvo.Wait(), 0) << korvo.Error();
    const std::string& log = korvo.Error();
    const std::size_t start = log.find("Running in scene \"GameMain\"");
    const std::size_t change = log.find("GetReleaseLabel: before:None after:Title");
    const std::size_t done =
        log.find("[SceneLoader] Changed the scene from None to Title under the release label \"Title\"");
    const std::size_t welcome = log.find("[App] Welcome screen from");
    ASSERT_NE(start, std::string::npos) << log;
    ASSERT_NE(change, std::string::npos) << log;
    ASSERT_NE(done, std::string::npos) << log;
    ASSERT_NE(welcome, std::string::npos) << log;
    EXPECT_LT(start, change);
    EXPECT_LT(change, done);
    EXPECT_LT(done, welcome) << "the welcome screen is part of the title scene";
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
}

}  // namespace
