// The committed title-road script (content/demo/title-road.txt) in the built executable against
// the real local server with the build's content: a new player goes from the title through the
// terms and the opening movie to the home screen of the out-game scene; a second run on the same data folder
// is the returning player's road, on which the same taps land where nothing takes them; a player past the
// tutorial (seeded under the device id of a fresh data folder) accepts the bulk download on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BuildContentServer.h"
#include "ChildProcess.h"
#include "InputScript.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

namespace {

constexpr const char* kTitleReady = "[Title] A tap starts the game";
constexpr const char* kSceneChange = "[SceneLoader] Changed the scene from Title to Outgame";
constexpr const char* kOutgame = "[Home] The home screen shows the user ";

class TitleRoadRun : public testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(server.ContentUrl().empty()); }

    std::vector<std::string> Arguments(int frames, const std::string& screenshot,
                                       const std::string& data = "data",
                                       const std::string& input = KORVO_TITLE_ROAD_INPUT) {
        std::vector<std::string> arguments = {"--headless", "--frames",     std::to_string(frames),
                                              "--data-dir", folder / data,  "--input",
                                              input,        "--screenshot", folder / screenshot};
        const std::vector<std::string> backend = server.KorvoArguments();
        arguments.insert(arguments.end(), backend.begin(), backend.end());
        return arguments;
    }
    int Calls(const std::string& function) { return server.Process().Calls(function); }

    // The user id of the out-game line; empty when the log has none (or its id is not 32 hex digits).
    static std::string ShownUserId(const std::string& log) {
        const std::size_t at = log.find(kOutgame);
        if (at == std::string::npos) return {};
        const std::string id = log.substr(at + std::string(kOutgame).size(), 32);
        if (id.size() != 32 || id.find_first_not_of("0123456789abcdef") != std::string::npos) return {};
        return log.compare(at + std::string(kOutgame).size() + 32, 1, "\n") == 0 ? id : std::string();
    }

    // The home screen in the out-game frame with the overlay gone, in the my-room mode of a player who
    // never switched it (the menu background hidden, the room's backdrop covering the screen): the
    // header's dark band over the room's wall at the top with its white figures, the footer's band over
    // the room's floor at the bottom with its white toggle icons, the wall and the floor between them,
    // and the white id line of the home screen clear of the menu's buttons.
    static void ExpectOutgameScreen(const std::string& path) {
        const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
        ASSERT_TRUE(image.has_value()) << path;
        ASSERT_EQ(image->width, 540);
        ASSERT_EQ(image->height, 1100);
        const auto near = [&](int x, int y, int r, int g, int b) {
            const std::uint8_t* p = image->pixel(x, y);
            return std::abs(p[0] - r) <= 4 && std::abs(p[1] - g) <= 4 && std::abs(p[2] - b) <= 4;
        };
        const auto white = [&](int x, int y) {
            const std::uint8_t* p = image->pixel(x, y);
            return p[0] > 220 && p[1] > 220 && p[2] > 220;
        };
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {534, 5}, {5, 105}})
            EXPECT_TRUE(near(x, y, 37, 43, 58)) << "header " << x << ", " << y;
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 1094}, {534, 1094}, {270, 1098}})
            EXPECT_TRUE(near(x, y, 29, 32, 46)) << "footer " << x << ", " << y;
        EXPECT_TRUE(near(270, 130, 219, 204, 179)) << "the wall of the my room";
        EXPECT_TRUE(near(270, 880, 140, 97, 61)) << "the floor of the my room";
        int header = 0, idLine = 0, footer = 0;
        for (int y = 0; y < 1100; ++y)
            for (int x = 0; x < 540; ++x) {
                if (!white(x, y)) continue;
                if (y < 110)
                    ++header;
                else if (y >= 495 && y < 530 && x >= 47 && x < 490)
                    ++idLine;
                else if (y >= 1000)
                    ++footer;
            }
        EXPECT_GT(header, 150) << "the header's level, stamina, gold and gems";
        EXPECT_GT(idLine, 300) << "the home screen's id line";
        EXPECT_GT(footer, 3000) << "the footer's toggle icons";
    }

    // The footer of a new player on the home screen (points of the 540 x 1100 window): the selected Home
    // toggle has its underline and no top bar, the others their top bar and no underline; only the Enhance
    // toggle (equipment not open yet) is locked: its top bar is greyed and its lock is drawn over the icon.
    static void ExpectFooterOfANewPlayer(const std::string& path) {
        const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
        ASSERT_TRUE(image.has_value()) << path;
        const auto white = [&](int x, int y) {
            const std::uint8_t* p = image->pixel(x, y);
            return p[0] > 220 && p[1] > 220 && p[2] > 220;
        };
        const auto padlock = [&](int x, int y) {
            const std::uint8_t* p = image->pixel(x, y);
            return p[0] > 180 && p[1] > 130 && p[2] < 110;
        };
        struct Toggle {
            const char* name;
            int x;
            bool selected;
            bool locked;
        };
        for (const Toggle& toggle :
             {Toggle{"Home", 47, true, false}, Toggle{"Composition", 143, false, false},
              Toggle{"Character", 239, false, false}, Toggle{"Enhance", 335, false, true},
              Toggle{"Shop", 431, false, false}}) {
            EXPECT_EQ(white(toggle.x, 1092), toggle.selected) << toggle.name << "'s underline";
            EXPECT_EQ(white(toggle.x, 998), !toggle.selected && !toggle.locked)
                << toggle.name << "'s top bar";
            EXPECT_EQ(padlock(toggle.x, 1040), toggle.locked) << toggle.name << "'s lock";
        }
    }

    // Full stamina: the header's line under the AP figures (its recharge timer) is empty.
    static void ExpectNoStaminaTimer(const std::string& path) {
        const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
        ASSERT_TRUE(image.has_value()) << path;
        int lit = 0;
        for (int y = 46; y < 60; ++y)
            for (int x = 236; x < 326; ++x) {
                const std::uint8_t* p = image->pixel(x, y);
                if (p[0] > 150 && p[1] > 150 && p[2] > 150) ++lit;
            }
        EXPECT_EQ(lit, 0) << "the stamina timer";
    }

    testsupport::TempDirectory folder;
    apptest::BuildContentServer server;
};

TEST_F(TitleRoadRun, TheScriptTakesANewPlayerToTheOutGameSceneAndTheReturningPlayerStraightThere) {
    testsupport::ChildProcess first(KORVO_BINARY, Arguments(1400, "new.png"));
    // Nothing reaches the back end before the title takes its tap.
    ASSERT_NE(first.ReadErrorUntil(kTitleReady).find(kTitleReady), std::string::npos) << first.Error();
    EXPECT_EQ(Calls("AccountLogin"), 0);
    ASSERT_EQ(first.Wait(), 0) << first.Error();
    const std::string& log = first.Error();
    const std::size_t ready = log.find("[Title] The title is ready");
    const std::size_t tappable = log.find(kTitleReady);
    const std::size_t start = log.find("[Title] Start");
    const std::size_t change = log.find(kSceneChange);
    const std::size_t outgame = log.find(kOutgame);
    ASSERT_NE(ready, std::string::npos) << log;
    ASSERT_NE(start, std::string::npos) << log;
    ASSERT_NE(change, std::string::npos) << log;
    ASSERT_NE(outgame, std::string::npos) << log;
    EXPECT_LT(ready, tappable);
    EXPECT_LT(tappable, start);
    EXPECT_LT(start, change);
    EXPECT_LT(change, outgame);
    EXPECT_NE(log.find("[OutGameManager] Home settled at frame ", outgame), std::string::npos) << log;
    // Home brought the new player's starter set.
    EXPECT_NE(log.find("[ServerAccessManager] Home: level 1, ap 60/60, gold 1000, gems 0+50, characters 1, "
                       "assists 0, decks 5, items 1, equipment 1, open stages "),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;

    // The login registered the new player, the terms were agreed to and the movie watched, once each,
    // in that order.
    const std::string serverLog = server.Process().WaitForLog("setMovieWatched -> 200");
    const std::size_t login = serverLog.find("[backend] AccountLogin -> 200");
    const std::size_t registered = serverLog.find("[backend] RegisterPlayer -> 200");
    const std::size_t terms = serverLog.find("[backend] SetTermsConfirmed -> 200");
    const std::size_t movie = serverLog.find("[backend] setMovieWatched -> 200");
    ASSERT_NE(login, std::string::npos) << serverLog;
    EXPECT_LT(login, registered) << serverLog;
    EXPECT_LT(registered, terms) << serverLog;
    EXPECT_LT(terms, movie) << serverLog;
    EXPECT_NE(movie, std::string::npos) << serverLog;
    for (const char* function : {"AccountLogin", "RegisterPlayer", "SetTermsConfirmed", "setMovieWatched"})
        EXPECT_EQ(Calls(function), 1) << function;
    EXPECT_EQ(Calls("LoginPlayer"), 0);
    EXPECT_EQ(Calls("Home"), 1) << "once per process";
    const std::string userId = ShownUserId(log);
    ASSERT_FALSE(userId.empty()) << log;
    const nlohmann::json player = server.Process().Player(userId);
    EXPECT_TRUE(player["registered"]) << player;
    EXPECT_TRUE(player["termsConfirmed"]) << player;
    EXPECT_TRUE(player["openingMovieWatched"]) << player;
    ASSERT_NO_FATAL_FAILURE(ExpectOutgameScreen(folder / "new.png"));

    // The returning player: no terms and no movie; the taps meant for the terms land on the loading
    // overlay and the out-game scene.
    testsupport::ChildProcess second(KORVO_BINARY, Arguments(700, "returning.png"));
    ASSERT_EQ(second.Wait(), 0) << second.Error();
    EXPECT_EQ(ShownUserId(second.Error()), userId) << second.Error();
    EXPECT_EQ(second.Error().find("[Error]"), std::string::npos) << second.Error();
    EXPECT_EQ(Calls("LoginPlayer"), 1);
    EXPECT_EQ(Calls("Home"), 2);
    for (const char* function : {"RegisterPlayer", "SetTermsConfirmed", "setMovieWatched"})
        EXPECT_EQ(Calls(function), 1) << function;
    ASSERT_NO_FATAL_FAILURE(ExpectOutgameScreen(folder / "returning.png"));
}

TEST_F(TitleRoadRun, TheScriptTakesAPlayerPastTheTutorialThroughTheBulkDownloadToTheOutGameScene) {
    const std::string userId = server.Process().Seed({{"deviceId", "title-road-past-tutorial"},
                                                      {"tutorialProgress", 1},
                                                      {"termsConfirmed", true},
                                                      {"openingMovieWatched", true}});
    testsupport::ChildProcess setId(
        KORVO_BINARY, {"--data-dir", folder / "past", "--dev-device-id", "title-road-past-tutorial"});
    ASSERT_EQ(setId.Wait(), 0) << setId.Error();
    testsupport::ChildProcess run(KORVO_BINARY, Arguments(1400, "past.png", "past"));
    ASSERT_EQ(run.Wait(), 0) << run.Error();
    const std::string& log = run.Error();
    const std::size_t offered = log.find("[PopupManager] Opened the popup BulkDownloadPopup");
    const std::size_t change = log.find(kSceneChange);
    ASSERT_NE(offered, std::string::npos) << log;
    ASSERT_NE(change, std::string::npos) << log;
    EXPECT_LT(offered, change);
    EXPECT_EQ(log.find("Changed the scene from Title to Title"), std::string::npos)
        << "no cancelled download";
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    EXPECT_EQ(ShownUserId(log), userId) << log;
    for (const char* function : {"RegisterPlayer", "SetTermsConfirmed", "setMovieWatched"})
        EXPECT_EQ(Calls(function), 0) << function;
    ASSERT_NO_FATAL_FAILURE(ExpectOutgameScreen(folder / "past.png"));
}

// The out-game frame script (content/demo/outgame-frame.txt) after the title road: the home
// screen settles once with the header's figures of a new player, the locked Enhance toggle shows
// its unlock condition (equipment opens with the clear of quest 10001, "First Steps"), the
// selected Home toggle switches nothing and the back key on Home offers the return to the title.
TEST_F(TitleRoadRun, TheOutGameFrameScriptTapsALockedToggleTheShownHomeAndTheBackKey) {
    const std::vector<std::string> road = apptest::ScriptEvents(KORVO_TITLE_ROAD_INPUT);
    const std::vector<std::string> frame = apptest::ScriptEvents(KORVO_OUTGAME_FRAME_INPUT);
    ASSERT_FALSE(road.empty());
    ASSERT_GT(frame.size(), road.size());
    EXPECT_TRUE(std::equal(road.begin(), road.end(), frame.begin())) << "the title road's taps come first";

    std::vector<std::string> arguments = Arguments(1560, "end.png", "data", KORVO_OUTGAME_FRAME_INPUT);
    arguments.insert(arguments.end(), {"--screenshot-at", "1390:" + (folder / "home.png")});
    testsupport::ChildProcess run(KORVO_BINARY, arguments);
    ASSERT_EQ(run.Wait(), 0) << run.Error();
    // The home screen before the frame's taps.
    ASSERT_NO_FATAL_FAILURE(ExpectOutgameScreen(folder / "home.png"));
    ASSERT_NO_FATAL_FAILURE(ExpectFooterOfANewPlayer(folder / "home.png"));
    ASSERT_NO_FATAL_FAILURE(ExpectNoStaminaTimer(folder / "home.png"));
    const std::string& log = run.Error();
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    EXPECT_EQ(Calls("Home"), 1);

    constexpr std::string_view kSettled = "[OutGameManager] Home settled at frame ";
    const std::size_t settled = log.find(kSettled);
    ASSERT_NE(settled, std::string::npos) << log;
    EXPECT_EQ(log.find(kSettled, settled + 1), std::string::npos) << "the Home toggle switched again";
    EXPECT_LT(std::stoi(log.substr(settled + kSettled.size())), 1390) << "settled before the frame's taps";
    const std::size_t header = log.find("[HeaderController] Shows level 1, AP 60/60, gold 1000, gems 50\n");
    const std::size_t toast =
        log.find("[UINotificationTextOnly] Show: \"「First Steps」をクリアすると解放されます\"");
    const std::size_t noSwitch = log.find("[OutGameManager] Home is shown already: no switch");
    const std::size_t offer = log.find("[BackKey] Opening the back-to-title confirmation");
    const std::size_t popup = log.find("[PopupManager] Opened the popup YesNoSelectionPopup", offer);
    ASSERT_NE(header, std::string::npos) << log;
    ASSERT_NE(toast, std::string::npos) << log;
    ASSERT_NE(noSwitch, std::string::npos) << log;
    ASSERT_NE(offer, std::string::npos) << log;
    EXPECT_NE(popup, std::string::npos) << log;
    EXPECT_LT(header, settled);
    EXPECT_LT(settled, toast);
    EXPECT_LT(toast, noSwitch);
    EXPECT_LT(noSwitch, offer);
}

}  // namespace
