// The start-up road in the built executable against the real local server, driven by input
// scripts: the back key on the title, its popups and the terms; the title-menu button; the system
// popups with the content server stopped part-way (the back end runs in a process of its own, so
// that the content can go alone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildContentServer.h"
#include "ChildProcess.h"
#include "TempDirectory.h"
#include "engine/platform/FileUtil.h"

namespace {

// The position of each fragment, searched after the one before; npos from the first missing one.
std::size_t FindInOrder(const std::string& log, const std::vector<std::string>& fragments) {
    std::size_t at = 0;
    for (const std::string& fragment : fragments) {
        at = log.find(fragment, at);
        if (at == std::string::npos) return at;
        at += fragment.size();
    }
    return at;
}

class StartupRoadRun : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(backend.ContentUrl().empty());
        ASSERT_FALSE(content.ContentUrl().empty());
    }

    std::string Script(const std::string& name, const std::string& text) {
        const std::string path = folder / name;
        EXPECT_TRUE(engine::FileUtil::WriteFileAtomically(path, text));
        return path;
    }
    std::vector<std::string> Arguments(int frames, const std::string& script,
                                       const std::string& data = "data") {
        return {"--headless",
                "--frames",
                std::to_string(frames),
                "--data-dir",
                folder / data,
                "--input",
                script,
                "--content-url",
                content.ContentUrl(),
                "--backend-url",
                backend.Process().BackendUrl()};
    }

    testsupport::TempDirectory folder;
    // Its back end only.
    apptest::BuildContentServer backend;
    // Its content only.
    apptest::BuildContentServer content;
};

// The title's quit confirmation opens and closes by the key; during the login the key is refused;
// the key refuses the terms, and closes the refusal message, whose close reloads the title; there
// the key opens the quit confirmation again, and its OK ends the run before its frames are done.
TEST_F(StartupRoadRun, TheBackKeyAsksToQuitClosesPopupsRefusesTheTermsAndWaitsForTheLogin) {
    const std::string script = Script("backkey.txt",
                                      "200 key Escape\n"
                                      "260 key Escape\n"
                                      "320 down 0 270 600\n"
                                      "321 up 0 270 600\n"
                                      "323 key Escape\n"
                                      "560 key Escape\n"
                                      "660 key Escape\n"
                                      "1000 key Escape\n"
                                      "1080 down 0 375 690\n"
                                      "1081 up 0 375 690\n");
    testsupport::ChildProcess korvo(KORVO_BINARY, Arguments(1400, script));
    ASSERT_EQ(korvo.Wait(), 0) << korvo.Error();
    const std::string& log = korvo.Error();
    EXPECT_NE(FindInOrder(log, {"[BackKey] Opening the quit confirmation",
                                "[PopupManager] Opened the popup YesNoSelectionPopup",
                                "[BackKey] Handing the key to the popup YesNoSelectionPopup", "[Title] Start",
                                "[BackKey] The press was refused: the login blocks the key",
                                "[PopupManager] Opened the popup TermsOfServicePopup",
                                "[BackKey] Handing the key to the popup TermsOfServicePopup",
                                "[PopupManager] Opened the popup MessagePopup",
                                "[BackKey] Handing the key to the popup MessagePopup",
                                "[SceneLoader] Changed the scene from Title to Title",
                                "[BackKey] Opening the quit confirmation",
                                "[PopupManager] Opened the popup YesNoSelectionPopup"}),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("[App] Wrote the frame"), std::string::npos) << "the quit ended the run early";
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    EXPECT_EQ(log.find("Changed the scene from Title to Outgame"), std::string::npos) << log;
    EXPECT_EQ(backend.Process().Calls("SetTermsConfirmed"), 0);
}

// On the out-game scene (its one screen is the home screen) the key asks whether to go back to the
// title; OK goes back.
TEST_F(StartupRoadRun, TheBackKeyOnTheOutGameSceneAsksToGoBackToTheTitle) {
    backend.Process().Seed(
        {{"deviceId", "back-key-returning"}, {"termsConfirmed", true}, {"openingMovieWatched", true}});
    testsupport::ChildProcess setId(KORVO_BINARY,
                                    {"--data-dir", folder / "data", "--dev-device-id", "back-key-returning"});
    ASSERT_EQ(setId.Wait(), 0) << setId.Error();
    const std::string script = Script("outgame.txt",
                                      "200 down 0 270 600\n201 up 0 270 600\n"
                                      // The day's service notice, closed beside its frame.
                                      "640 down 0 10 620\n641 up 0 10 620\n"
                                      "700 key Escape\n"
                                      "780 down 0 375 690\n781 up 0 375 690\n");
    testsupport::ChildProcess korvo(KORVO_BINARY, Arguments(1000, script));
    ASSERT_EQ(korvo.Wait(), 0) << korvo.Error();
    const std::string& log = korvo.Error();
    EXPECT_NE(FindInOrder(log, {"[SceneLoader] Changed the scene from Title to Outgame",
                                "[BackKey] Opening the back-to-title confirmation",
                                "[PopupManager] Opened the popup YesNoSelectionPopup",
                                "[SceneLoader] Changed the scene from Outgame to Title"}),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
}

TEST_F(StartupRoadRun, TheTitleMenuButtonOpensTheTitleMenu) {
    const std::string script = Script("menu.txt", "220 down 0 460 43\n221 up 0 460 43\n");
    testsupport::ChildProcess korvo(KORVO_BINARY, Arguments(300, script));
    ASSERT_EQ(korvo.Wait(), 0) << korvo.Error();
    const std::string& log = korvo.Error();
    EXPECT_NE(FindInOrder(log, {"[Title] A tap starts the game", "[Title] The title menu opens",
                                "[PopupManager] Opened the popup TitleMenuPopup"}),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("[Title] Start"), std::string::npos) << "the tap is the menu's, not the title's";
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
}

// A returning player (terms and movie done) taps the title, and the content server stops at a step
// of the road: the popup that reports it opens all the same (from the built-in content).
struct OfflineStep {
    const char* name;
    // 0: no bulk download; else the player is past the tutorial and is offered one.
    int tutorialProgress;
    // The log line after which the content server stops; empty: before the run.
    const char* stopAfter;
    std::vector<std::string> shown;
};

class StartupRoadOffline : public StartupRoadRun, public testing::WithParamInterface<OfflineStep> {};

TEST_P(StartupRoadOffline, TheFailureOfTheStepIsShown) {
    const OfflineStep& step = GetParam();
    backend.Process().Seed({{"deviceId", "offline-road"},
                            {"tutorialProgress", step.tutorialProgress},
                            {"termsConfirmed", true},
                            {"openingMovieWatched", true}});
    testsupport::ChildProcess setId(KORVO_BINARY,
                                    {"--data-dir", folder / "data", "--dev-device-id", "offline-road"});
    ASSERT_EQ(setId.Wait(), 0) << setId.Error();
    if (std::string(step.stopAfter).empty()) {
        EXPECT_EQ(content.Process().Stop(), 0);
    }
    // The tap on the title, and later OK of the popup at its one button (decide when keep is hidden;
    // on the bulk-download popup its download button).
    const std::string script =
        Script("offline.txt", "200 down 0 270 600\n201 up 0 270 600\n800 down 0 375 715\n801 up 0 375 715\n");
    testsupport::ChildProcess korvo(KORVO_BINARY, Arguments(1000, script));
    if (!std::string(step.stopAfter).empty()) {
        const std::string early = korvo.ReadErrorUntil(step.stopAfter);
        ASSERT_NE(early.find(step.stopAfter), std::string::npos) << early;
        EXPECT_EQ(content.Process().Stop(), 0);
    }
    ASSERT_EQ(korvo.Wait(), 0) << korvo.Error();
    const std::string& log = korvo.Error();
    EXPECT_NE(FindInOrder(log, step.shown), std::string::npos) << log;
    EXPECT_EQ(log.find("was not opened"), std::string::npos) << log;
    EXPECT_EQ(log.find("Changed the scene from Title to Outgame"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartupRoadOffline,
    testing::Values(
        // Master data cannot be fetched: the start-up failure with its code.
        OfflineStep{"BeforeTheLogin",
                    0,
                    "",
                    {"[Title] Start", "[PopupManager] Opened the popup ApplicationInitializeFailedPopup"}},
        // The device services start once the asset system has its remote catalogue, before the change
        // to the out-game scene: its preload fails; the popup offers only the title, which comes back.
        OfflineStep{"AfterTheAssetSystem",
                    0,
                    "[Ads] Would initialise",
                    {"[SceneLoader] An exception reached the log: the critical-error popup of type Other",
                     "[PopupManager] Opened the popup CriticalErrorPopup",
                     "[SceneLoader] Changed the scene from Title to Title"}},
        // A player past the tutorial: the content goes while the bulk download is offered (a stop
        // at an earlier line races the catalogue's update), and the download the tap at frame 800
        // accepts fails.
        OfflineStep{"BeforeTheBulkDownload",
                    1,
                    "[PopupManager] Opened the popup BulkDownloadPopup",
                    {"[PopupManager] Opened the popup BulkDownloadPopup",
                     "[PopupManager] Opened the popup CriticalErrorPopup"}}),
    [](const testing::TestParamInfo<OfflineStep>& info) { return std::string(info.param.name); });

}  // namespace
