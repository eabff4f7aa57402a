// scripts/walk.sh on the build folder against the real korvo-server and the built korvo: a walk
// seeds its player, plays its script as that player and leaves korvo's log, the server's, the
// player's state and its pictures in BUILD/walks/NAME, exiting with korvo's code; a broken walk
// is refused naming its member before a server starts; no process of a walk outlives the script,
// whether it ends by itself, on a refused seed or on a signal; a walk's then runs korvo again on the
// same data folder and server.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "InputScript.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Taps the title twice, as the title road does.
constexpr const char* kTitleTaps =
    "200 down 0 270 600\n201 up 0 270 600\n280 down 0 270 600\n281 up 0 270 600\n";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The processes whose command line holds `text`.
std::vector<std::string> ProcessesMentioning(const std::string& text) {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string command = ReadFile(entry.path() / "cmdline");
        for (char& c : command)
            if (c == '\0') c = ' ';
        if (command.find(text) != std::string::npos) found.push_back(pid + ": " + command);
    }
    return found;
}

// Polls until `done` holds or half a minute has passed (the ceiling only keeps a broken script
// from hanging the test): whether it holds.
template <typename Done>
bool PollUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        usleep(20000);
    return done();
}

// The processes that hold `text` in their command line once there are none or the ceiling has
// passed; those then left are killed, so that a failing test leaves none behind.
std::vector<std::string> LeftAfterWaiting(const std::string& text) {
    PollUntil([&] { return ProcessesMentioning(text).empty(); });
    const std::vector<std::string> left = ProcessesMentioning(text);
    for (const std::string& process : left)
        kill(std::stoi(process), SIGKILL);
    return left;
}

class WalkScript : public testing::Test {
  protected:
    // A test stopped half way kills the walk's script, which leaves its children behind.
    void TearDown() override {
        for (const std::string& process : ProcessesMentioning(temporary.Path()))
            kill(std::stoi(process), SIGKILL);
    }

    // A walk NAME of these files in the fixture's walk folder; its results folder is cleared.
    void WriteWalk(const std::string& name, const std::string& walk, const std::string& script = kTitleTaps) {
        testsupport::WriteRaw(walks / (name + ".walk.json"), walk);
        testsupport::WriteRaw(walks / (name + ".txt"), script);
        fs::remove_all(Results(name));
    }
    static fs::path Results(const std::string& name) { return fs::path(KORVO_BUILD_DIR) / "walks" / name; }

    // The walk NAME of the fixture's walk folder, or of `folder`.
    std::unique_ptr<testsupport::ChildProcess> StartWalk(const std::string& name,
                                                         const std::string& folder = {}) {
        return std::make_unique<testsupport::ChildProcess>(
            "/bin/bash", std::vector<std::string>{KORVO_SOURCE_DIR "/scripts/walk.sh", KORVO_BUILD_DIR, name},
            std::vector<std::string>{"KORVO_WALK_DIR=" + (folder.empty() ? walks.Path() : folder),
                                     "TMPDIR=" + temporary.Path()});
    }

    // Nothing of the walk runs on, and its temporary folder is gone.
    void ExpectNothingLeft() {
        EXPECT_EQ(LeftAfterWaiting(temporary.Path()), std::vector<std::string>{});
        EXPECT_EQ(testsupport::ListNames(temporary.Path()), std::vector<std::string>{});
    }

    testsupport::TempDirectory walks;
    testsupport::TempDirectory temporary;
};

TEST_F(WalkScript, TheWalkPlaysAsTheSeededPlayerAndLeavesItsLogsPlayerAndPictures) {
    const json seed = {{"deviceId", "walk-test-seeded"},
                       {"termsConfirmed", true},
                       {"openingMovieWatched", true},
                       {"gold", 4321},
                       {"characters",
                        {{{"id", 1}, {"level", 2}, {"awakening", 0}},
                         {{"id", 2}, {"level", 1}, {"awakening", 0}},
                         {{"id", 3}, {"level", 1}, {"awakening", 0}}}}};
    WriteWalk("walk-test-seeded",
              json{{"seed", seed},
                   {"frames", 700},
                   {"screenshots",
                    {{{"frame", 100}, {"name", "title.png"}}, {{"frame", 700}, {"name", "end.png"}}}}}
                  .dump());
    const auto walk = StartWalk("walk-test-seeded");
    ASSERT_EQ(walk->Wait(), 0) << walk->Output() << walk->Error();
    ExpectNothingLeft();

    const fs::path results = Results("walk-test-seeded");
    std::vector<std::string> names = testsupport::ListNames(results);
    EXPECT_EQ(names,
              (std::vector<std::string>{"end.png", "korvo.log", "player.json", "server.log", "title.png"}));
    for (const char* picture : {"title.png", "end.png"}) {
        const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(results / picture);
        ASSERT_TRUE(image.has_value()) << picture;
        EXPECT_EQ(image->width, 540);
        EXPECT_EQ(image->height, 1100);
    }
    const std::string korvoLog = ReadFile(results / "korvo.log");
    EXPECT_NE(korvoLog.find("[SceneLoader] Changed the scene from None to Title"), std::string::npos)
        << korvoLog;
    // The out-game stand-in's Home shows the seeded wallet and characters.
    EXPECT_NE(
        korvoLog.find("[ServerAccessManager] Home: level 1, ap 60/60, gold 4321, gems 0+50, characters 3, "),
        std::string::npos)
        << korvoLog;
    // The fresh store holds the seeded player only, and the client logged in as it.
    const std::string serverLog = ReadFile(results / "server.log");
    EXPECT_NE(serverLog.find("[backend] LoginPlayer -> 200"), std::string::npos) << serverLog;
    EXPECT_EQ(serverLog.find("RegisterPlayer"), std::string::npos) << serverLog;

    // The player's state speaks the seed's form: each member both have is the seeded value.
    const json player = json::parse(ReadFile(results / "player.json"), nullptr, false);
    ASSERT_TRUE(player.is_object()) << ReadFile(results / "player.json");
    int shared = 0;
    for (const auto& [member, value] : seed.items()) {
        if (!player.contains(member)) continue;
        ++shared;
        EXPECT_EQ(player[member], value) << member;
    }
    EXPECT_GE(shared, 2) << player;
}

TEST_F(WalkScript, TheWalkExitsWithKorvosCodeAndStillWritesThePlayer) {
    // A developer quest that outlasts the frames: korvo exits 3.
    WriteWalk("walk-test-code",
              R"({"seed": {"deviceId": "walk-test-code"}, "frames": 30, "args": ["--dev-quest", "90001"]})");
    const auto walk = StartWalk("walk-test-code");
    EXPECT_EQ(walk->Wait(), 3) << walk->Output() << walk->Error();
    ExpectNothingLeft();
    const json player = json::parse(ReadFile(Results("walk-test-code") / "player.json"), nullptr, false);
    EXPECT_TRUE(player.is_object()) << player;
    EXPECT_TRUE(fs::is_regular_file(Results("walk-test-code") / "korvo.log"));
}

TEST_F(WalkScript, ASeedTheServerRefusesStopsTheWalkWithItsAnswerBeforeKorvoRuns) {
    WriteWalk("walk-test-seed-refused", R"({"seed": {"deviceId": "", "gold": -1}, "frames": 30})");
    const auto walk = StartWalk("walk-test-seed-refused");
    EXPECT_EQ(walk->Wait(), 1) << walk->Output() << walk->Error();
    EXPECT_NE(walk->Error().find("POST /admin/seed failed: {\"error\":"), std::string::npos) << walk->Error();
    ExpectNothingLeft();
    EXPECT_FALSE(fs::exists(Results("walk-test-seed-refused") / "korvo.log"));
}

TEST_F(WalkScript, ASignalStopsTheServerAndKorvoWithTheScript) {
    WriteWalk("walk-test-signal", R"({"seed": {"deviceId": "walk-test-signal"}, "frames": 1000000})");
    const auto walk = StartWalk("walk-test-signal");
    ASSERT_NE(walk->ReadOutputUntil("seeded the user").find("seeded the user"), std::string::npos)
        << walk->Error();
    // Until korvo plays.
    const std::string korvo = "--headless --data-dir " + temporary.Path() + "/";
    ASSERT_TRUE(PollUntil([&] { return !ProcessesMentioning(korvo).empty(); }));
    walk->Signal(SIGTERM);
    EXPECT_EQ(LeftAfterWaiting("walk.sh " KORVO_BUILD_DIR " walk-test-signal"), std::vector<std::string>{});
    EXPECT_EQ(walk->Wait(), 143) << walk->Error();
    ExpectNothingLeft();
}

struct RefusedWalk {
    const char* what;
    std::string walk;
    std::string fault;
};

TEST_F(WalkScript, ABrokenWalkIsRefusedNamingItsMemberBeforeAnythingStarts) {
    const std::string good = R"("seed": {"deviceId": "x"}, "frames": 100)";
    const std::vector<RefusedWalk> cases = {
        {"not JSON", "{" + good + ",", "is not JSON"},
        {"not an object", "[1]", "is not a JSON object"},
        {"an unknown member", "{" + good + R"(, "screenshot": []})",
         "'screenshot' is not a member of a walk"},
        {"no seed", R"({"frames": 100})", "'seed' is missing"},
        {"no frames", R"({"seed": {}})", "'frames' is missing"},
        {"a seed that is no object", R"({"seed": [], "frames": 100})", "'seed' is not a JSON object"},
        {"frames as a text", R"({"seed": {}, "frames": "100"})", "'frames' is not a frame number"},
        {"frames as a flag", R"({"seed": {}, "frames": true})", "'frames' is not a frame number"},
        {"no frames to run", R"({"seed": {}, "frames": 0})", "'frames' is not a frame number"},
        {"args no list", "{" + good + R"(, "args": "--seed 1"})", "'args' is not a list of texts"},
        {"an arg no text", "{" + good + R"(, "args": ["--seed", 1]})", "'args[1]' is not a text"},
        {"an option of the walk", "{" + good + R"(, "args": ["--data-dir=/tmp/x"]})",
         "'args[0]' '--data-dir=/tmp/x' is an option the walk sets itself"},
        {"screenshots no list", "{" + good + R"(, "screenshots": {}})", "'screenshots' is not a list"},
        {"a screenshot without a name", "{" + good + R"(, "screenshots": [{"frame": 5}]})",
         "'screenshots[0]' is not an object of \"frame\" and \"name\""},
        {"a screenshot past the frames",
         "{" + good + R"(, "screenshots": [{"frame": 5, "name": "a.png"}, {"frame": 101, "name": "b.png"}]})",
         "'screenshots[1].frame' is not a frame number from 1 to 100"},
        {"a picture outside the folder",
         "{" + good + R"(, "screenshots": [{"frame": 5, "name": "../a.png"}]})",
         "'screenshots[0].name' is not a file name"},
        {"a picture that is no PNG", "{" + good + R"(, "screenshots": [{"frame": 5, "name": "korvo.log"}]})",
         "'screenshots[0].name' is not a file name"},
        {"a picture twice",
         "{" + good + R"(, "screenshots": [{"frame": 5, "name": "a.png"}, {"frame": 9, "name": "a.png"}]})",
         "'screenshots[1].name' 'a.png' is the name of an earlier picture"},
        {"a then that is no object", "{" + good + R"(, "then": []})", "'then' is not a JSON object"},
        {"a then of an unknown member",
         "{" + good + R"(, "then": {"input": "x.txt", "frames": 9, "args": []}})",
         "'then.args' is not a member of a walk's then"},
        {"a then without its script", "{" + good + R"(, "then": {"frames": 9}})", "'then.input' is missing"},
        {"a then without frames", "{" + good + R"(, "then": {"input": "x.txt"}})",
         "'then.frames' is missing"},
        {"a then's script outside the folder",
         "{" + good + R"(, "then": {"input": "../x.txt", "frames": 9}})", "'then.input' is not a file name"},
        {"a then's script that is not there", "{" + good + R"(, "then": {"input": "none.txt", "frames": 9}})",
         "'then.input' names no file"},
        {"a then's picture past its frames",
         "{" + good +
             R"(, "then": {"input": "walk-test-refused.txt", "frames": 9, "screenshots": [{"frame": 10, "name": "b.png"}]}})",
         "'then.screenshots[0].frame' is not a frame number from 1 to 9"},
        {"a then's picture named as the first run's",
         "{" + good +
             R"(, "screenshots": [{"frame": 5, "name": "a.png"}], "then": {"input": "walk-test-refused.txt", "frames": 9, "screenshots": [{"frame": 5, "name": "a.png"}]}})",
         "'then.screenshots[0].name' 'a.png' is the name of an earlier picture"},
    };
    for (const RefusedWalk& c : cases) {
        SCOPED_TRACE(c.what);
        WriteWalk("walk-test-refused", c.walk);
        const auto walk = StartWalk("walk-test-refused");
        EXPECT_EQ(walk->Wait(), 2) << walk->Output() << walk->Error();
        EXPECT_NE(walk->Error().find(walks / "walk-test-refused.walk.json"), std::string::npos)
            << walk->Error();
        EXPECT_NE(walk->Error().find(c.fault), std::string::npos) << walk->Error();
        EXPECT_EQ(walk->Output(), "");
        EXPECT_FALSE(fs::exists(Results("walk-test-refused")));
        ExpectNothingLeft();
    }
}

TEST_F(WalkScript, AWalkWithoutItsFilesOrWithABadNameIsRefusedNamingIt) {
    testsupport::WriteRaw(walks / "only-walk.walk.json", R"({"seed": {}, "frames": 10})");
    testsupport::WriteRaw(walks / "only-script.txt", kTitleTaps);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"only-script", "there is no file " + walks / "only-script.walk.json"},
        {"only-walk", "there is no file " + walks / "only-walk.txt"},
        {"../only-walk", "the walk name '../only-walk' is not a name"},
    };
    for (const auto& [name, fault] : cases) {
        SCOPED_TRACE(name);
        const auto walk = StartWalk(name);
        EXPECT_EQ(walk->Wait(), 2) << walk->Error();
        EXPECT_NE(walk->Error().find(fault), std::string::npos) << walk->Error();
        ExpectNothingLeft();
    }
}

// The committed walk home-stamina (content/demo): a player past the tutorial with 10 of 60 AP, 200
// gems and a select box in the bag takes the title road's taps to the home, switches it to the
// standing figure of its home character, opens the stamina recovery from the header's AP plus and
// recovers with gems; the server keeps the recovery, and the picture has the stand over the home
// picture, the bag's badge, the locked buttons' covers and the header's figures.
TEST_F(WalkScript, TheHomeStaminaWalkShowsTheStandAndRecoversStaminaWithGems) {
    const std::vector<std::string> road = apptest::ScriptEvents(KORVO_TITLE_ROAD_INPUT);
    const std::vector<std::string> walkEvents =
        apptest::ScriptEvents(KORVO_SOURCE_DIR "/content/demo/home-stamina.txt");
    ASSERT_GT(walkEvents.size(), road.size());
    EXPECT_TRUE(std::equal(road.begin(), road.end(), walkEvents.begin()))
        << "the title road's taps come first";
    fs::remove_all(Results("home-stamina"));
    const auto walk = StartWalk("home-stamina", KORVO_SOURCE_DIR "/content/demo");
    ASSERT_EQ(walk->Wait(), 0) << walk->Output() << walk->Error();
    ExpectNothingLeft();

    const fs::path results = Results("home-stamina");
    const std::string log = ReadFile(results / "korvo.log");
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::size_t standing = log.find("[HomeController] Show mode HOME: character 1\n");
    const std::size_t recovered = log.find("[ApRecoveryPopup] Recovered Stone: ap 10 → 70, gems 200 → 170\n");
    const std::size_t header = log.find("[HeaderController] Shows level 1, AP 70/60, gold 1000, gems 170\n");
    ASSERT_NE(standing, std::string::npos) << log;
    ASSERT_NE(recovered, std::string::npos) << log;
    ASSERT_NE(header, std::string::npos) << log;
    EXPECT_LT(standing, recovered);
    EXPECT_LT(recovered, header);

    const json player = json::parse(ReadFile(results / "player.json"), nullptr, false);
    ASSERT_TRUE(player.is_object()) << ReadFile(results / "player.json");
    EXPECT_EQ(player["ap"], 70) << player;
    EXPECT_EQ(player["gems"], (json{{"paid", 0}, {"unpaid", 170}})) << player;
    // One Stone recovery (type 2) today, no advert one (type 1).
    EXPECT_EQ(player["staminaRecovers"], (json{{"1", 0}, {"2", 1}})) << player;

    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(results / "home.png");
    ASSERT_TRUE(image.has_value());
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = image->pixel(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<int, 3> sky = pixel(20, 420);
    EXPECT_GT(sky[2], sky[0] + 60) << "the sky of the home picture beside the menu";
    // The stand (drawn white) between the id line and the quest buttons, beside the mode buttons.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{200, 440}, {270, 640}, {330, 780}})
        EXPECT_EQ(pixel(x, y), (std::array<int, 3>{255, 255, 255})) << "the stand at " << x << ", " << y;
    const std::array<int, 3> badge = pixel(478, 134);
    EXPECT_GT(badge[0], 200) << "the bag's badge";
    EXPECT_LT(badge[1], 80) << "the bag's badge";
    const std::array<int, 3> locked = pixel(300, 240);
    EXPECT_LT(locked[0] + locked[1] + locked[2], 150) << "the cover of the locked expedition button";
}

// The committed walk reward-widgets (content/demo): the developer scene RewardWidgets beside the
// server for a player with select boxes 800001 and 800002: the grid of 1 000 reward icons and its
// cells, the random piece's detail, the select flow that spends box 800001 for Guardian Spear (row
// 1), and the drag that rebinds cells without making more; the server keeps the use.
TEST_F(WalkScript, TheRewardWidgetsWalkShowsTheGridAndSpendsTheSelectBoxOnce) {
    fs::remove_all(Results("reward-widgets"));
    const auto walk = StartWalk("reward-widgets", KORVO_SOURCE_DIR "/content/demo");
    ASSERT_EQ(walk->Wait(), 0) << walk->Output() << walk->Error();
    ExpectNothingLeft();

    const fs::path results = Results("reward-widgets");
    const std::string log = ReadFile(results / "korvo.log");
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::string made = "[RewardWidgets] Grid 1000 items: cells made ";
    const std::size_t grid = log.find(made);
    ASSERT_NE(grid, std::string::npos) << log;
    const std::string cells = log.substr(grid + made.size(), log.find('\n', grid) - grid - made.size());
    const std::size_t detail = log.find("[RewardPopupManager] RewardItemDetailPopup: 3 lines\n");
    const std::size_t used = log.find("[SelectBox] Used box 800001: row 1 x1\n");
    const std::size_t dragged = log.find("[RewardWidgets] After the drag: reused ");
    ASSERT_NE(detail, std::string::npos) << log;
    ASSERT_NE(used, std::string::npos) << log;
    ASSERT_NE(dragged, std::string::npos) << log;
    EXPECT_LT(grid, detail);
    EXPECT_LT(detail, used);
    EXPECT_LT(used, dragged);
    EXPECT_NE(log.find(", made " + cells + "\n", dragged), std::string::npos)
        << "the drag made no cells: " << log;
    EXPECT_EQ(log.find("[SelectBox] Used box", used + 1), std::string::npos) << "one use";

    const json player = json::parse(ReadFile(results / "player.json"), nullptr, false);
    ASSERT_TRUE(player.is_object()) << ReadFile(results / "player.json");
    EXPECT_FALSE(player["items"].contains("800001")) << player;
    EXPECT_EQ(player["items"]["800002"], 2) << player;
    int spears = 0;
    for (const json& equipment : player["equipment"])
        if (equipment["id"] == 10000) ++spears;
    EXPECT_EQ(spears, 2) << "the seed's spear and the box's: " << player;

    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(results / "reward-widgets.png");
    ASSERT_TRUE(image.has_value());
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = image->pixel(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The grid's frame beside its four columns, and icons in each column.
    const std::array<int, 3> frame = pixel(485, 600);
    EXPECT_GT(frame[0], 200) << "the grid's frame";
    int icons = 0;
    for (int x : {80, 190, 300, 410})
        for (int y = 220; y < 1000; y += 10)
            if (const std::array<int, 3> p = pixel(x, y); p[2] > p[0] + 15 && p[0] > 100) {
                ++icons;
                break;
            }
    EXPECT_EQ(icons, 4) << "an icon in each column";
}

}  // namespace

// make run-solo's walk as it stands in content/demo: title, home, the stage list, quest 10003, the
// deck decision, the battle to its clear, the result closed and home again, the rewards stored by
// the back end.
TEST(SoloRoadWalk, TheSeededPlayerClearsQuest10003FromTheHomeAndComesBackWithItsRewardsStored) {
    const fs::path results = fs::path(KORVO_BUILD_DIR) / "walks" / "home-solo";
    testsupport::ChildProcess walk("/bin/bash",
                                   {KORVO_SOURCE_DIR "/scripts/walk.sh", KORVO_BUILD_DIR, "home-solo"});
    ASSERT_EQ(walk.Wait(), 0) << walk.Output() << walk.Error();
    const std::string log = ReadFile(results / "korvo.log");
    const std::size_t home = log.find("[OutGameManager] Home settled");
    const std::size_t start = log.find("[QuestUtility] Solo start: quest 10003, deck 1, seed ");
    const std::size_t clear = log.find("[InGameQuestFlow] Quest clear");
    const std::size_t result = log.find("[Result] Clear, quest 10003");
    const std::size_t settled = log.find("[ServerAccessManager] QuestResult: gold 1000 → ");
    const std::size_t back =
        log.find("[OutGameManager] Home settled", settled == std::string::npos ? 0 : settled);
    for (const std::size_t at : {home, start, clear, result, settled, back})
        ASSERT_NE(at, std::string::npos) << log;
    EXPECT_TRUE(home < start && start < clear && clear < result && result < settled && settled < back) << log;

    const json player = json::parse(ReadFile(results / "player.json"), nullptr, false);
    ASSERT_TRUE(player.is_object()) << ReadFile(results / "player.json");
    EXPECT_EQ(player["stages"]["10003"], json::parse(R"({"clearCount":1,"playCount":1})")) << player;
    const int gold = player["gold"];
    EXPECT_GE(gold, 1200) << "200 to 400 gold of the drill";
    EXPECT_LE(gold, 1400);
    EXPECT_EQ(player["exp"], 20);
    EXPECT_EQ(player["gems"]["unpaid"], 50) << "the first clear's gems";
    EXPECT_TRUE(player["pendingQuest"].is_null());
    EXPECT_NE(log.find("gold 1000 → " + std::to_string(gold) + ", exp 0 → 20"), std::string::npos) << log;
    for (const char* picture : {"quest-select.png", "deck-select.png", "battle.png", "home.png"})
        EXPECT_TRUE(engine::PngFile::Read(results / picture).has_value()) << picture;
}

// The restart walk (content/demo/solo-restart.walk.json): a first run cut by its frames in quest
// 10003's battle, then the app started again on the same data folder and server: the title's
// restart accepted replays the pending run to its result and home; the store keeps no pending run.
TEST(SoloRestartWalk, ARunCutMidBattleIsRestartedFromTheTitleAndPlayedToItsResult) {
    const fs::path results = fs::path(KORVO_BUILD_DIR) / "walks" / "solo-restart";
    testsupport::ChildProcess walk("/bin/bash",
                                   {KORVO_SOURCE_DIR "/scripts/walk.sh", KORVO_BUILD_DIR, "solo-restart"});
    ASSERT_EQ(walk.Wait(), 0) << walk.Output() << walk.Error();
    const std::string cut = ReadFile(results / "korvo.log");
    ASSERT_NE(cut.find("[QuestUtility] Solo start: quest 10003, deck 1, seed "), std::string::npos) << cut;
    ASSERT_NE(cut.find("[InGameQuestFlow] Wave 1 started"), std::string::npos) << cut;
    EXPECT_EQ(cut.find("[InGameQuestFlow] Quest clear"), std::string::npos) << "cut in the battle\n" << cut;
    EXPECT_EQ(cut.find("QuestResult"), std::string::npos) << cut;

    const std::string log = ReadFile(results / "korvo-then.log");
    const std::size_t asked = log.find("[PopupManager] Opened the popup InterruptionConfirmPopup");
    const std::size_t restart = log.find("[QuestUtility] Solo restart: quest 10003, deck 1, seed ");
    const std::size_t clear = log.find("[InGameQuestFlow] Quest clear");
    const std::size_t result = log.find("[Result] Clear, quest 10003");
    const std::size_t settled = log.find("[ServerAccessManager] QuestResult: gold 1000 → ");
    const std::size_t home = log.find("[OutGameManager] Home settled");
    for (const std::size_t at : {asked, restart, clear, result, settled, home})
        ASSERT_NE(at, std::string::npos) << log;
    EXPECT_TRUE(asked < restart && restart < clear && clear < result && result < settled && settled < home)
        << log;
    EXPECT_EQ(log.find("[QuestUtility] Solo start:"), std::string::npos) << "no new start" << log;
    EXPECT_EQ(log.find("not started"), std::string::npos) << log;

    const json player = json::parse(ReadFile(results / "player.json"), nullptr, false);
    ASSERT_TRUE(player.is_object()) << ReadFile(results / "player.json");
    EXPECT_TRUE(player["pendingQuest"].is_null()) << player;
    EXPECT_EQ(player["stages"]["10003"], json::parse(R"({"clearCount":1,"playCount":1})")) << player;
    EXPECT_EQ(player["exp"], 20);
    EXPECT_EQ(player["gems"]["unpaid"], 50) << "the first clear's gems";
    for (const char* picture : {"battle-cut.png", "restart.png", "battle-restarted.png", "home.png"})
        EXPECT_TRUE(engine::PngFile::Read(results / picture).has_value()) << picture;
}
