/*
 * Takes AdsManager through initialisation, loading, showing and teardown against a fake
 * advertisement service whose answers the tests give by hand. The fixture hands the manager a game
 * id, a player and a music journal; Ready then brings it to a loaded advert, and StartShow takes
 * that advert as far as the service's Show. Service calls and music calls go into two separate
 * lists, which are compared whole, so a phase has to clear them before the next one starts. Many
 * checks follow an answer with no frame between, which shows that the manager reacts within the
 * answering call.
 */
#include "core/device/AdsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/platform/FakeDeviceServices.h"
#include "support/LogCapture.h"

using namespace engine;
using AdsResult = AdsManager::AdsResult;

namespace {

constexpr const char* kPlacement = "Rewarded_Android";

class SkippingPlayer : public IAdsPlayerData {
  public:
    // Read on each IsSkipAds call, so a test can change it after the manager has been given the
    // pointer.
    bool skip = false;
    bool IsSkipAds() const override { return skip; }
};

// The out-game music, writing down what it is asked; the stop takes one frame.
class JournalAudio : public IAdsAudio {
  public:
    // The kind reported as playing. A show has to end with "play " and this number, so giving each
    // case its own number shows that the right music comes back.
    int playing = 7;
    std::vector<std::string> calls;

    int PlayingOutGameBgmKind() const override { return playing; }
    // The second entry is written only after the one-frame wait. A list holding just "stop"
    // therefore means that the stop has been asked for but is still running.
    Task<void> StopPlayingOutGameBgmAsync() override {
        calls.push_back("stop");
        co_await NextFrame();
        calls.push_back("stopped");
    }
    void InitialzieAudio() override { calls.push_back("volumes"); }
    void PlayOutGameBgm(int kind) override { calls.push_back("play " + std::to_string(kind)); }
};

class AdsManagerTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        fakes_.emplace();
        manager_ = GameObject::Create("Managers")->AddComponent<AdsManager>();
        // This id has to match the "Initialize game-1" entry that the initialisation tests expect.
        manager_->androidGameId = "game-1";
        manager_->SetPlayerData(&player_);
        manager_->SetAudio(&audio_);
    }
    // The base teardown runs while the fakes are still installed, and only then are they dropped.
    // After the desktop test the optional is already empty and this reset does nothing.
    void TearDown() override {
        LoopTest::TearDown();
        fakes_.reset();
    }
    // Reads through the optional, so it must not be called once a test has reset fakes_.
    testsupport::FakeAdvertisementService& Ads() { return fakes_->ads; }

    // Initialised, with the first advert loaded.
    void Ready() {
        Task<void> initialization = manager_->InitializeAsync();
        Ads().FinishInitialization(true);
        // ASSERT leaves only this helper, not the test, which is why callers wrap Ready in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(initialization.IsCompleted());
        Ads().FinishLoad(kPlacement, true);
        ASSERT_TRUE(manager_->IsReady().Value());
        // Drops the entries of the preparation, because StartShow expects Show to be the only one.
        Ads().calls.clear();
    }
    // Shows the ready advert up to the service's Show.
    Task<AdsResult> StartShow(CancellationToken token = {}) {
        // ShowAd gets as far as stopping the music; the frame below ends that stop and lets it go
        // on to the service. The task returned is still waiting for CompleteShow, FailShow or a
        // cancellation.
        Task<AdsResult> show = manager_->ShowAd(token);
        Frame();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(Ads().calls, std::vector<std::string>{"Show Rewarded_Android"});
        EXPECT_EQ(audio_.calls, (std::vector<std::string>{"stop", "stopped"}));
        audio_.calls.clear();
        Ads().calls.clear();
        return show;
    }

    std::optional<testsupport::FakeDeviceServices> fakes_;
    AdsManager* manager_ = nullptr;
    SkippingPlayer player_;
    JournalAudio audio_;
};

TEST_F(AdsManagerTest, InitialisationWaitsForTheServiceAndLoadsTheFirstAdvertOnlyOnSuccess) {
    Task<void> initialization = manager_->InitializeAsync();
    EXPECT_EQ(Ads().calls, std::vector<std::string>{"Initialize game-1 test=0"});
    // Frames alone must not finish the initialisation; only the service's answer does.
    Frames(3);
    EXPECT_FALSE(initialization.IsCompleted());
    Ads().FinishInitialization(true);
    EXPECT_TRUE(initialization.IsCompleted());
    EXPECT_EQ(Ads().calls, (std::vector<std::string>{"Initialize game-1 test=0", "Load Rewarded_Android"}));
    // The load has been requested but not answered, and a request alone does not make the advert
    // ready.
    EXPECT_FALSE(manager_->IsReady().Value());
    Ads().FinishLoad(kPlacement, true);
    EXPECT_TRUE(manager_->IsReady().Value());

    // An initialised service is not asked again; the once-completed initialisation answers at once.
    Ads().calls.clear();
    Task<void> again = manager_->InitializeAsync();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(Ads().calls, std::vector<std::string>{"Load Rewarded_Android"});
}

TEST_F(AdsManagerTest, AFailedInitialisationLoadsNothingAndShowAdAnswersNotInitialisedAndTriesAgain) {
    testsupport::LogCapture log(std::vector<std::string>{});
    Task<void> initialization = manager_->InitializeAsync();
    Ads().FinishInitialization(false);
    ASSERT_TRUE(initialization.IsCompleted());
    EXPECT_EQ(Ads().calls, std::vector<std::string>{"Initialize game-1 test=0"});

    Task<AdsResult> show = manager_->ShowAd();
    // Complete although the second Initialize is still unanswered: ShowAd starts the new attempt
    // but does not wait for it.
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.GetResult(), AdsResult::NotInitialized);
    EXPECT_EQ(Ads().calls,
              (std::vector<std::string>{"Initialize game-1 test=0", "Initialize game-1 test=0"}));
    EXPECT_TRUE(audio_.calls.empty());
}

TEST_F(AdsManagerTest, APlayerWhoSkipsAdvertsSucceedsWithoutTheServiceOrTheMusic) {
    // An advert is loaded first, so the empty service list below comes from the skip flag and not
    // from a missing advert.
    ASSERT_NO_FATAL_FAILURE(Ready());
    player_.skip = true;
    Task<AdsResult> show = manager_->ShowAd();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.GetResult(), AdsResult::Success);
    EXPECT_TRUE(Ads().calls.empty());
    EXPECT_TRUE(audio_.calls.empty());
}

TEST_F(AdsManagerTest, TheEndOfAShowGivesItsResultPlaysTheMusicAgainAndLoadsTheNextAdvert) {
    struct Case {
        int state;
        AdsResult result;
    };
    // States 0 and 1 have results of their own; 2 and 9 both end as Error.
    const Case cases[] = {
        {0, AdsResult::Skip}, {1, AdsResult::Success}, {2, AdsResult::Error}, {9, AdsResult::Error}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_NO_FATAL_FAILURE(Ready());
        // A different kind for each state, such as 12 for state 2, so music remembered from an
        // earlier case would not match.
        audio_.playing = 10 + c.state;
        Task<AdsResult> show = StartShow();
        EXPECT_FALSE(show.IsCompleted());
        Ads().CompleteShow("Other_Placement", AdsShowCompletionState::Completed);  // not ours: ignored
        EXPECT_FALSE(show.IsCompleted());
        Ads().CompleteShow(kPlacement, static_cast<AdsShowCompletionState>(c.state));
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.GetResult(), c.result);
        // The volumes are set up before the music starts again.
        EXPECT_EQ(audio_.calls,
                  (std::vector<std::string>{"volumes", "play " + std::to_string(10 + c.state)}));
        EXPECT_EQ(Ads().calls, std::vector<std::string>{"Load Rewarded_Android"});
        EXPECT_FALSE(manager_->IsReady().Value());

        // Right after the show, before the next advert has loaded: not ready, nothing shown.
        Ads().calls.clear();
        audio_.calls.clear();
        // The next load is still under way, so this call sends no second Load. After a load that
        // has failed, ShowAd does request one.
        Task<AdsResult> tooSoon = manager_->ShowAd();
        ASSERT_TRUE(tooSoon.IsCompleted());
        EXPECT_EQ(tooSoon.GetResult(), AdsResult::NotReady);
        EXPECT_TRUE(Ads().calls.empty());
        EXPECT_TRUE(audio_.calls.empty());
        Ads().FinishLoad(kPlacement, true);
        EXPECT_TRUE(manager_->IsReady().Value());
        Ads().calls.clear();
    }
}

TEST_F(AdsManagerTest, AFailedShowAnswersByItsErrorAndAlwaysRestoresTheMusic) {
    struct Case {
        AdsShowError error;
        AdsResult result;
        // NotInitialized is the one error here after which no new advert is requested.
        std::vector<std::string> calls;  // of the service after the failure
    };
    const Case cases[] = {
        {AdsShowError::NotReady, AdsResult::NotReady, {"Load Rewarded_Android"}},
        {AdsShowError::NotInitialized, AdsResult::NotInitialized, {}},
        {AdsShowError::VideoPlayerError, AdsResult::Error, {"Load Rewarded_Android"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.error));
        ASSERT_NO_FATAL_FAILURE(Ready());
        Task<AdsResult> show = StartShow();
        Ads().FailShow(kPlacement, c.error);
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.GetResult(), c.result);
        EXPECT_EQ(Ads().calls, c.calls);
        EXPECT_EQ(audio_.calls, (std::vector<std::string>{"volumes", "play 7"}));
        EXPECT_FALSE(manager_->IsReady().Value());
        // StartShow compares the whole music list, so entries left from this case would fail the
        // next one.
        audio_.calls.clear();
    }
}

TEST_F(AdsManagerTest, ALoadThatFailsLeavesTheAdvertToBeLoadedAtTheNextShow) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    Task<AdsResult> show = StartShow();
    Ads().CompleteShow(kPlacement, AdsShowCompletionState::Completed);
    Ads().FinishLoad(kPlacement, false);
    Ads().calls.clear();
    Task<AdsResult> next = manager_->ShowAd();
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.GetResult(), AdsResult::NotReady);
    // The answer is NotReady, yet the same call has already requested the load that a later show
    // will need.
    EXPECT_EQ(Ads().calls, std::vector<std::string>{"Load Rewarded_Android"});
}

TEST_F(AdsManagerTest, ACancelledCallerStopsWaitingAndTheDestroyedManagerHearsNoMore) {
    ASSERT_NO_FATAL_FAILURE(Ready());
    CancellationTokenSource caller;
    Task<AdsResult> show = StartShow(caller.Token());
    caller.Cancel();
    Frame();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_THROW(show.GetResult(), OperationCanceledException);

    // The first show was never reported as ended, so its advert still counts as ready and can be
    // shown without another load. The exact music check in StartShow also means that the cancelled
    // show added neither "volumes" nor "play".
    Task<AdsResult> second = StartShow();
    ASSERT_TRUE(Ads().HasListener());
    Destroy(manager_->gameObject());
    Frame();
    EXPECT_FALSE(Ads().HasListener());
    // Either state is accepted for the task; what matters is that GetResult throws instead of
    // giving a result.
    EXPECT_TRUE(second.IsCanceled() || second.IsCompleted());
    EXPECT_THROW(second.GetResult(), OperationCanceledException);
}

TEST_F(AdsManagerTest, OnTheDesktopAdvertsAreNeverInitialisedAndNothingWaits) {
    // Without the fakes the manager has no advertisement service to reach. Ads() cannot be used
    // from here on.
    fakes_.reset();
    testsupport::LogCapture log(std::vector<std::string>{});
    Task<void> initialization = manager_->InitializeAsync();
    EXPECT_TRUE(initialization.IsCompleted());
    Task<AdsResult> show = manager_->ShowAd();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.GetResult(), AdsResult::NotInitialized);
    EXPECT_TRUE(log.Contains(LogType::Log, "[Ads] Initialization failed"));
    EXPECT_TRUE(audio_.calls.empty());
}

}  // namespace
