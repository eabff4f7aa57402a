// The home's banner carousel on the Home template: the running banners by display order from a
// random start with their dots, the automatic turns in real time, a held drag, the snaps and the
// return from the background, the pictures and the banners' actions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HomeLibraryFixture.h"
#include "LogCapture.h"
#include "ManualGameClock.h"
#include "RecordingUrlOpener.h"
#include "backend/cache/PlayerDataManager.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Toggle.h"
#include "outgame/home/HomeBannerCarousel.h"
#include "outgame/home/HomeBannerCarouselAutoScroller.h"
#include "outgame/home/HomeBannerCarouselScrollView.h"
#include "outgame/home/HomeController.h"
#include "outgame/ui/lists/Scroller.h"
#include "outgame/ui/text/MasterFeatureTypeText.h"

namespace {

using namespace outgamecoretest;
using masterdatatest::kSampleNow;
using masterdatatest::ManualGameClock;

// An end time far beyond the sample clock, so banners 11, 12 and 13 never end while a test runs
// and only their start times decide whether they show.
constexpr std::int64_t kFar = 4102444800;
// Banner 11 starts 1000 seconds before the sample time and the other two running ones 100 seconds
// before it. Between the two starts lies a time with a single running banner, and before this one
// a time with none.
constexpr std::int64_t kEarlyStart = kSampleNow - 1000;
constexpr std::int64_t kLateStart = kSampleNow - 100;
constexpr const char* kNewsPicture = "Assets/Project/ArtAsset/IMAGES/otherIcon/banner_news.png";

// The tests enter the out-game first and then reach the carousel through the helpers below, which
// follow the chain from the active menu to the home, its carousel, the scroll view and the
// scroller without null checks. They are only for use while the home is the active menu.
class HomeBannerCarouselTest : public HomeLibraryTest {
  protected:
    void SetUp() override {
        HomeLibraryTest::SetUp();
        if (HasFatalFailure()) return;
        // Which banners run depends on the time, so the clock is fixed by hand and the result
        // doesn't change with the day the tests are run.
        clock_.emplace(kSampleNow);
    }
    void TearDown() override {
        // The clock goes before the base fixture is taken down, the reverse of the order in SetUp.
        clock_.reset();
        HomeLibraryTest::TearDown();
    }
    // Three running banners in display order 3, 1, 2 (ids 11, 12, 13) and one ended (order 0) that
    // ran only after the others began.
    std::string MasterPatch() const override {
        const std::string news = std::string("'") + kNewsPicture + "'";
        // The sample banners are all deleted, so only these four count. Banner 14 has display
        // order 0 and would come first if its end were ignored. It starts 50 seconds before the
        // sample time, so it hasn't begun at either of the earlier times the first test sets, and
        // can't add a dot there. Banner 12 names a picture that doesn't exist, for the test of
        // failed loads.
        return "DELETE FROM master_home_banners; INSERT INTO master_home_banners (id, enable, generation, "
               "del_flg, "
               "image, display_order, click_action_type, click_action_param, start_time, end_time) VALUES "
               "(11, 1, 'g1', 0, " +
               news + ", 3, 1, 'https://korvo.example/news', " + std::to_string(kEarlyStart) + ", " +
               std::to_string(kFar) + "), (12, 1, 'g1', 0, 'Assets/no_such_banner.png', 1, 2, 'abc', " +
               std::to_string(kLateStart) + ", " + std::to_string(kFar) + "), (13, 1, 'g1', 0, " + news +
               ", 2, 3, '999', " + std::to_string(kLateStart) + ", " + std::to_string(kFar) +
               "), (14, 1, 'g1', 0, " + news + ", 0, 1, 'https://korvo.example/old', " +
               std::to_string(kSampleNow - 50) + ", " + std::to_string(kSampleNow - 1) + ");";
    }
    HomeController* Home() const { return dynamic_cast<HomeController*>(manager_->activeMenuController()); }
    HomeBannerCarousel* Carousel() const { return Home()->homeBannerCarousel.Get(); }
    HomeBannerCarouselScrollView* View() const { return Carousel()->scrollView.Get(); }
    Scroller* Turned() const { return View()->scroller.Get(); }
    HomeBannerCarouselAutoScroller* Auto() const {
        return View()->gameObject()->GetComponent<HomeBannerCarouselAutoScroller>();
    }
    // Keeps the order of the list, which the checks on the display order rely on.
    static std::vector<int> Ids(const std::vector<HomeBannerCarouselCellData>& shown) {
        std::vector<int> ids;
        for (const HomeBannerCarouselCellData& d : shown)
            ids.push_back(d.MasterHomeBanner.id);
        return ids;
    }
    // The index of the dot switched on; -1 with none.
    int DotOn() const {
        // Returns the first dot that is on and doesn't notice a second one.
        const auto& dots = Carousel()->pagination->toggles;
        for (std::size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->isOn()) return static_cast<int>(i);
        return -1;
    }
    // The shown banner the dots and the centre agree on.
    int CentredId() const { return View()->Context().selectedData->MasterHomeBanner.id; }
    HomeBannerCarouselCell* CentredCell() const {
        // Cells that are inactive are passed over, as they keep a position without being shown. A
        // cell counts as centred within one pixel of x = 0, so during a turn this gives nullptr
        // and callers must wait for the scroller to rest.
        for (const auto& ref : View()->Cells()) {
            HomeBannerCarouselCell* cell = ref.Get();
            if (!cell || !cell->gameObject()->activeSelf()) continue;
            if (std::abs(dynamic_cast<engine::RectTransform*>(cell->transform())->anchoredPosition().x) <
                1.0f)
                return cell;
        }
        return nullptr;
    }
    // Switching to the home again runs its set-up anew, which is when the running banners are
    // picked by the clock. Moving the clock alone changes nothing that these tests look at.
    void Reenter() {
        ASSERT_NO_FATAL_FAILURE(Switch(OutGameManagerDefs::MenuCategory::Home, nullptr, false, false));
    }
    // The same time base as NextScrollTime, so the two can be compared directly.
    static float Now() { return engine::Time::realtimeSinceStartup(); }

    std::optional<ManualGameClock> clock_;
};

// Tells whether one list is the other turned round the circle: {13, 11, 12} is {12, 13, 11} turned
// by one, while {12, 11, 13} has the same ids in another order and is refused. The start is
// random, so the tests can't expect one fixed list.
bool IsRotationOf(const std::vector<int>& shown, const std::vector<int>& order) {
    if (shown.size() != order.size()) return false;
    for (std::size_t r = 0; r < order.size(); ++r) {
        std::vector<int> rotated = order;
        std::rotate(rotated.begin(), rotated.begin() + static_cast<std::ptrdiff_t>(r), rotated.end());
        if (rotated == shown) return true;
    }
    // The loop doesn't run for an empty order, so two empty lists end here and count as a match;
    // any other list that gets this far matched no turn.
    return order.empty();
}

}  // namespace

TEST_F(HomeBannerCarouselTest, TheRunningBannersShowByDisplayOrderFromARandomStartWithOneDotEach) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    // Display orders 1, 2 and 3 belong to banners 12, 13 and 11.
    const std::vector<int> order = {12, 13, 11};
    const std::vector<int> shown = Ids(Carousel()->Shown());
    EXPECT_TRUE(IsRotationOf(shown, order))
        << "the ended banner is left out, the order kept round the circle";
    EXPECT_TRUE(Carousel()->gameObject()->activeSelf());
    ASSERT_EQ(Carousel()->pagination->toggles.size(), 3u);
    EXPECT_EQ(CentredId(), shown[0]) << "the first drawn is centred";
    EXPECT_EQ(DotOn(), 0);

    // The start is drawn anew at each set-up: every banner begins some of sixty carousels.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    // This carousel is added to an empty object, without the template's view and dots, so Setup
    // can be repeated many times for the drawn list alone.
    auto* carousel = bare->AddComponent<HomeBannerCarousel>();
    std::set<int> starts;
    // With an even draw among three, the chance that sixty set-ups miss one of the banners is
    // about 3 × (2/3)^60, less than one in a billion, so a failure here points to the draw and not
    // to bad luck.
    for (int i = 0; i < 60; ++i) {
        carousel->Setup();
        ASSERT_TRUE(IsRotationOf(Ids(carousel->Shown()), order));
        starts.insert(carousel->Shown().front().MasterHomeBanner.id);
    }
    EXPECT_EQ(starts, (std::set<int>{11, 12, 13}));

    struct Case {
        const char* what;
        std::int64_t now;
        bool shown;
        std::size_t dots;
    };
    // One second before the late start only banner 11 runs and gets a single dot. One second
    // before the early start nothing runs, and the whole carousel is switched off with no dots
    // left over from before.
    const Case cases[] = {
        {"only the early banner has begun", kLateStart - 1, true, 1},
        {"none has begun", kEarlyStart - 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock must be moved before the home is entered again, since the set-up reads it.
        clock_->Set(c.now);
        ASSERT_NO_FATAL_FAILURE(Reenter());
        EXPECT_EQ(Carousel()->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(Carousel()->pagination->toggles.size(), c.dots);
    }
}

TEST_F(HomeBannerCarouselTest, UntouchedItTurnsEveryFiveSecondsOverOneSecondRoundTheCircleWithItsDot) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const std::vector<int> shown = Ids(Carousel()->Shown());
    Scroller* scroller = Turned();
    // How long entering the home takes isn't fixed, so every expected time is counted from the
    // first scheduled turn.
    const float first = Auto()->NextScrollTime();
    EXPECT_FLOAT_EQ(scroller->Position(), 0.0f);
    struct Turn {
        float began;
        float ended;
        float position;
    };
    std::vector<Turn> turns;
    bool moving = false;
    // Turns begin at 0, 5 and 10 seconds after the first scheduled time and last one second.
    // Stopping at 14.5 takes in the end of the third, at 11, and leaves out the fourth, at 15.
    while (Now() < first + 14.5f) {
        Frame();
        // A turn is recorded by the change of IsScrolling between frames: one entry is added when
        // it starts, and its end time and position are filled in when it stops.
        if (!moving && scroller->IsScrolling()) {
            moving = true;
            turns.push_back({Now(), 0.0f, 0.0f});
        } else if (moving && !scroller->IsScrolling()) {
            moving = false;
            turns.back().ended = Now();
            turns.back().position = scroller->Position();
            // After the first turn the list has one entry and shown[1] is centred; after the
            // third, 3 % 3 = 0 brings back the first banner.
            EXPECT_EQ(CentredId(), shown[static_cast<std::size_t>(turns.size()) % 3]);
            EXPECT_EQ(DotOn(), static_cast<int>(turns.size()) % 3) << "the dot follows the centred banner";
        }
    }
    ASSERT_EQ(turns.size(), 3u);
    for (std::size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        // Turns can only be seen to start or stop at a frame, so the times may be off by up to one
        // and a half frames of a sixtieth of a second.
        EXPECT_NEAR(turns[i].began, first + 5.0f * static_cast<float>(i), 1.5f / 60.0f);
        EXPECT_NEAR(turns[i].ended - turns[i].began, 1.0f, 1.5f / 60.0f);
        // The scroller's position isn't wrapped: it reads 1, 2 and then 3, although position 3
        // shows the same banner as 0. That way the third turn moves forward instead of running
        // back.
        EXPECT_FLOAT_EQ(turns[i].position, static_cast<float>(i + 1)) << "the third turn goes past the last";
    }
}

TEST_F(HomeBannerCarouselTest, ADragHeldTenSecondsHoldsTheTurnsAndTheNextComesFiveSecondsAfterTheRelease) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    Scroller* scroller = Turned();
    const engine::Vector2 centre = CentreOf(View()->gameObject());
    // The touch counts its y from the opposite edge to CentreOf, so it is turned over with
    // kHeight.
    const engine::Vector2 at(centre.x, static_cast<float>(kHeight) - centre.y);
    engine::Input::BeginTouch(0, at);
    Frame();
    // 200 px to the left over a 640 px view: 0.3125 cell forward.
    for (int step = 1; step <= 10; ++step) {
        // The move is split into ten steps of 20 pixels with a frame after each, so it is taken as
        // a drag; 200 / 640 = 0.3125 of a cell.
        engine::Input::MoveTouch(0, engine::Vector2(at.x - 20.0f * static_cast<float>(step), at.y));
        Frame();
    }
    EXPECT_TRUE(Auto()->IsDragging());
    EXPECT_NEAR(scroller->Position(), 0.3125f, 1e-4f);
    const float held = scroller->Position();
    // 600 frames are ten seconds, twice the interval, so a timer that went on during the drag
    // would have started a turn within this loop.
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        ASSERT_FALSE(scroller->IsScrolling()) << "no turn while held, frame " << frame;
    }
    EXPECT_FLOAT_EQ(scroller->Position(), held);
    // The finger is lifted where the last step left it, so the release itself adds no movement.
    engine::Input::EndTouch(0, engine::Vector2(at.x - 200.0f, at.y));
    Frame();
    const float released = Now();
    EXPECT_FALSE(Auto()->IsDragging());
    EXPECT_TRUE(scroller->IsScrolling()) << "the snap";
    // Half a second, longer than the snap of 0.3 seconds. From 0.3125 the nearest whole cell is 0.
    Frames(30);
    EXPECT_FLOAT_EQ(scroller->Position(), 0.0f) << "snapped back to the nearest cell";
    // The five seconds count from the release and not from the end of the snap.
    EXPECT_NEAR(Auto()->NextScrollTime(), released + 5.0f, 1.5f / 60.0f);
    // Up to 4.9 seconds no turn may start. The 18 frames after the loop add 0.3 seconds and end
    // near 5.2, inside the one-second turn that begins at 5.
    while (Now() < released + 4.9f) {
        Frame();
        ASSERT_FALSE(scroller->IsScrolling());
    }
    Frames(18);
    EXPECT_TRUE(scroller->IsScrolling()) << "the turn five seconds after the release";
}

TEST_F(HomeBannerCarouselTest, ADragEndSnapsToTheNearestCellHalvesAwayFromZeroAndAReturnJumpsUp) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    Scroller* scroller = Turned();
    HomeBannerCarouselAutoScroller* turner = Auto();
    struct Case {
        float at;
        float snapped;
    };
    // The first two cases settle the direction of halves: rounding to even would give 2 for 2.5
    // and 0 for -0.5, while 3 and -1 are expected. The last two are plain rounding down and up to
    // 1.
    const Case cases[] = {{2.5f, 3.0f}, {-0.5f, -1.0f}, {1.4f, 1.0f}, {0.6f, 1.0f}};
    engine::PointerEventData drag;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        scroller->JumpTo(c.at);
        // The drag handlers are called directly with no movement between them, so the snap starts
        // from exactly the position set by the jump.
        turner->OnBeginDrag(drag);
        turner->OnEndDrag(drag);
        EXPECT_TRUE(scroller->IsScrolling());
        Frames(20);  // 0.3 s
        EXPECT_FALSE(scroller->IsScrolling());
        EXPECT_FLOAT_EQ(scroller->Position(), c.snapped);
    }
    EXPECT_EQ(CentredId(), Carousel()->Shown()[1].MasterHomeBanner.id) << "at 1";

    // At 1.2 the two rules differ: a drag's end would snap back to 1, while the return from the
    // background goes up to 2. Nothing may move at the pause itself, only when the application
    // resumes, and then at once and with the interval started again.
    scroller->JumpTo(1.2f);
    engine::PlayerLoop::SetApplicationPause(true);
    Frame();
    EXPECT_FLOAT_EQ(scroller->Position(), 1.2f) << "nothing at the pause";
    engine::PlayerLoop::SetApplicationPause(false);
    Frame();
    EXPECT_FLOAT_EQ(scroller->Position(), 2.0f);
    EXPECT_FALSE(scroller->IsScrolling()) << "a jump, not an animation";
    EXPECT_NEAR(turner->NextScrollTime(), Now() + 5.0f, 1.5f / 60.0f);
}

// At rest only the centred cell shows (a cell beside the view would take the taps under it); its
// picture shows once loaded and stays hidden when it does not load.
TEST_F(HomeBannerCarouselTest, TheCentredCellShowsItsPictureOnceLoadedAndLeavesItHiddenWhenItDoesNotLoad) {
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    Auto()->intervalSec = 1e6f;
    engine::PointerEventData drag;
    // The next turn was already scheduled with the old interval. Ending a drag schedules it again
    // from the interval just set, which puts it far beyond the end of the test.
    Auto()->OnEndDrag(drag);
    const std::vector<HomeBannerCarouselCellData>& shown = Carousel()->Shown();
    // The random start puts the banner without a picture at a different index in each run, so
    // every index is visited and the expectation is taken from the banner itself.
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const KorvoMasterData::MasterHomeBanner& banner = shown[i].MasterHomeBanner;
        SCOPED_TRACE(banner.id);
        Turned()->JumpTo(static_cast<float>(i));
        // Counts the active cells over the whole pool; a second one would lie beside the view and
        // could take taps meant for something else.
        int active = 0;
        for (const auto& ref : View()->Cells())
            active += ref->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
        HomeBannerCarouselCell* cell = CentredCell();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->data->MasterHomeBanner.id, banner.id);
        const std::string failed =
            "[HomeBannerCarousel] The banner picture " + banner.image + " did not load";
        // The wait ends on either outcome, the picture shown or the warning that it didn't load;
        // with the first condition alone, banner 12 would run into the time limit.
        ASSERT_TRUE(FramesUntil(
            [&] { return cell->image->enabled() || log.Contains(engine::LogType::Warning, failed); }));
        // Only the two banners with the news picture may show an image. For the other, the image
        // must stay disabled even after the load has ended.
        const bool news = banner.image == kNewsPicture;
        EXPECT_EQ(cell->image->enabled(), news);
        if (news) {
            ASSERT_NE(cell->image->sprite(), nullptr);
            EXPECT_EQ(cell->image->sprite()->texture->width(), 632);
        }
    }
}

TEST_F(HomeBannerCarouselTest, ATapRunsTheBannersActionAndRefusesWhatItCannotRun) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    RecordingUrlOpener opener;
    // The recorder stands in for the opener until the end of the test, so taps only add addresses
    // to a list and no page is opened.
    Installed<IUrlOpener>::Scope openerInstall{opener};
    // With no feature opened, the shop counts as locked, which the case of the locked shop depends
    // on.
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{});
    // No turn while the taps go on.
    Auto()->intervalSec = 1e6f;
    engine::PointerEventData drag;
    Auto()->OnEndDrag(drag);
    // Ending the drag also starts a snap of 0.3 seconds. The frames let it finish, as CentredCell
    // finds a cell only at rest.
    Frames(20);
    HomeBannerCarouselCell* cell = CentredCell();
    ASSERT_NE(cell, nullptr);
    const std::optional<std::string> shopUnlock =
        KorvoMasterData::MasterFeatureTypeText::FindUnlockConditionText(
            static_cast<int>(KorvoFunctionApp::FeatureType::Shop));
    // The text is dereferenced in the table below, so the test must stop here if the shop has no
    // unlock condition.
    ASSERT_TRUE(shopUnlock);

    // Every case is tapped twice. With a log text, the first tap must write it and the second must
    // write it only if warnsAgain is set: the parameter "1a" is reported once and then passed over
    // in silence. With an empty text neither tap may write any warning.
    struct Case {
        const char* what;
        int type;
        const char* param;
        std::vector<std::string> opened;
        std::string log;  // a line the tap writes
        bool warnsAgain;  // the second tap writes it again
    };
    const Case cases[] = {
        {"a web page",
         1,
         "https://korvo.example/news",
         {"https://korvo.example/news"},
         "[HomeBannerCarousel] Open https://korvo.example/news",
         true},
        {"a plain http address",
         1,
         "http://korvo.example/news",
         {},
         "[HomeBannerCarousel] Banner 90: the address is refused",
         true},
        {"a shop section that is no number",
         2,
         "1a",
         {},
         "[HomeBannerCarousel] Banner 90: its parameter \"1a\" is not a number",
         false},
        {"the shop still locked", 2, "1", {}, "[UINotificationTextOnly] Show: \"" + *shopUnlock + "\"", true},
        {"a lottery without its row", 3, "999", {}, "", false},
        {"an unknown action", 9, "1", {}, "", false},
        {"the linking", 4, "", {}, "BrontelDataLinkingPopup", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KorvoMasterData::MasterHomeBanner row;
        row.id = 90;
        row.image = kNewsPicture;
        row.click_action_type = c.type;
        row.click_action_param = c.param;
        // The same centred cell is refilled for each case, so the carousel's list stays as it was
        // and only the action under the tap changes.
        cell->UpdateContent({row});
        opener.opened.clear();
        for (int tap = 0; tap < 2; ++tap) {
            // Each tap has its own capture; with a shared one, the line of the first tap would
            // count for the second.
            testsupport::LogCapture log;
            Frame(1.0);  // past the buttons' tap interval
            // The tap goes through the screen at the centre of the view and has to reach the cell
            // there, unlike a direct call of its handler.
            Tap(CentreOf(View()->gameObject()));
            if (!c.log.empty()) {
                // Some of the lines are plain logs and some are warnings, so the text is accepted
                // from either kind.
                EXPECT_EQ(log.Contains(engine::LogType::Log, c.log) ||
                              log.Contains(engine::LogType::Warning, c.log),
                          tap == 0 || c.warnsAgain)
                    << "tap " << tap;
            }
            if (c.log.empty()) {
                EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty()) << "tap " << tap;
            }
        }
        // Opening an address isn't limited to the first tap: the accepted page must be recorded
        // twice, and the refused cases double an empty list and expect nothing.
        std::vector<std::string> twice = c.opened;
        twice.insert(twice.end(), c.opened.begin(), c.opened.end());
        EXPECT_EQ(opener.opened, twice);
        EXPECT_EQ(manager_->activeMenuController(), Home()) << "the home stays";
    }
}
