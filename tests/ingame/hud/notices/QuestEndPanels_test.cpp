// The quest end's panels on their content templates: the continue offer by what the player cache
// holds, its revival request through the real facade to a counting endpoint (one request at a
// time, a failure leaves it open, no and the back key), and the clear panel's end rule on its
// timeline with a figure that does not load.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "NoticeFixture.h"
#include "assets/AssetCrateManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/QuestRevival.h"
#include "backend/facade/ServerAccessManager.h"
#include "engine/task/Waits.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "ingame/hud/GameClearPanel.h"
#include "ingame/hud/InGameContinuePanelUI.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "outgame/ui/OutGameUiComponents.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace noticetest {
namespace {

using Result = InGameContinuePanelUI::Result;
using KorvoFunctionApp::PaymentType;

// The QuestRevival endpoint's stand-in: counts the calls, answers when released.
struct RevivalServer {
    // Counts the requests that arrived with revival parameters, including those still waiting for
    // an answer.
    int calls = 0;
    // Stage and payment type are those of the latest counted request; a later one overwrites them.
    int stageId = 0;
    std::int32_t paymentType = 0;
    // The gate a waiting request polls. Each answer lowers it again, so a test must raise it once
    // per request.
    bool released = false;
    // Read when the answer is given, not when the request arrives, so it can still be changed
    // while a request waits.
    bool accept = true;
};

// The factory in SetUp returns a new one on each call, so whatever must outlast a request lives in
// the shared RevivalServer and just the outcome is kept here.
class CountingRevival final : public IRequestAPI {
  public:
    explicit CountingRevival(RevivalServer& server) : server_(server) {}
    engine::Task<void> Request(FailedAction, const IRequestParameter& param,
                               engine::CancellationToken token) override {
        const auto* revival =
            dynamic_cast<const KorvoFunctionApp::API::QuestRevivalRequestParameter*>(&param);
        // Parameters of another type are not counted, and success_ stays false.
        if (!revival) co_return;
        ++server_.calls;
        server_.stageId = revival->StageId;
        server_.paymentType = revival->PaymentType;
        // A local reference lets the lambda reach the shared record without capturing this.
        RevivalServer& server = server_;
        co_await engine::WaitUntil([&server] { return server.released; }, engine::PlayerLoopTiming::Update,
                                   token);
        // Lowered before the outcome is set, so the next request waits for its own release.
        server_.released = false;
        success_ = server_.accept;
    }
    bool IsSuccess() const override { return success_; }

  private:
    RevivalServer& server_;
    bool success_ = false;
};

class QuestEndPanelsTest : public NoticeTest {
  protected:
    void SetUp() override {
        NoticeTest::SetUp();
        // Key state is global to the process: a key left down by an earlier test would otherwise
        // count as a press here. TearDown clears it again.
        engine::Input::ResetForTests();
        // The panels' templates carry out-game components such as KorvoButton, so these types are
        // registered before a template is created.
        RegisterOutGameUiComponents(registry_);
        Register({Loaded::InGameContinuePopup, Loaded::GameClearPanel, Loaded::GameClearBlackBack});
        server_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
        // The facade stays real and just its endpoint is replaced. The lambda captures the
        // fixture, which therefore has to outlive the requests.
        server_->SetQuestRevivalEndpoint([this] { return std::make_unique<CountingRevival>(revivals_); });
        // With this set, paying sends a request; the decline test clears it to check that paying
        // then continues without one.
        game_->IsOutGameStart = true;
    }
    void TearDown() override {
        NoticeTest::TearDown();
        // The cache is a singleton filled by Hold; left alive, it would carry one test's items and
        // gems into the next.
        PlayerDataManager::Destroy();
        engine::Input::ResetForTests();
    }
    static void Hold(int revivalItems, int gems) {
        PlayerDataManager& cache = *PlayerDataManager::Instance();
        KorvoFunctionApp::ItemInfo feather;
        feather.itemId = 161000;
        feather.num = revivalItems;
        cache.SetupItemListData({feather});
        auto wallet = std::make_shared<KorvoFunctionApp::VirtualCurrencyInfo>();
        // Splits the gems over both balances without losing the odd one: 49 becomes 24 paid and 25
        // unpaid. An offer that counted one balance alone would fail the 50-gem case.
        wallet->stonePaid = gems / 2;
        wallet->stoneUnpaid = gems - gems / 2;
        cache.SetupCurrency(wallet);
    }
    InGameContinuePanelUI* OpenContinue(int revivalItems, int gems) {
        // The cache is filled before the panel exists, so the offer is decided on these amounts.
        Hold(revivalItems, gems);
        auto* panel = CreatePiece<InGameContinuePanelUI>(Loaded::InGameContinuePopup);
        panel->Setup(90001);
        Step();
        return panel;
    }
    // Runs the click callback directly, with no pointer input, so a test can also press a button
    // that is hidden.
    static void Press(KorvoButton* button) { button->CustomOnClickCallBack(); }
    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more after the last. Returns false when the frames run out.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i)
            Step();
        return done();
    }

    ServerAccessManager* server_ = nullptr;
    RevivalServer revivals_;
};

TEST_F(QuestEndPanelsTest, TheContinueOffersTheItemOrTheGemsByWhatIsHeld) {
    struct Case {
        int items;
        int gems;
        bool itemShown;
        bool gemShown;
        bool gemEnabled;
        PaymentType payment;
    };
    // 50 gems is the lowest amount that enables the gem button; 49 shows it disabled. Holding an
    // item hides the gem button and makes the item the payment, yet the button's enabled state
    // still follows the gems, as the case of 2 items and 500 gems shows.
    const Case cases[] = {
        {0, 50, false, true, true, PaymentType::MagicStone},
        {0, 49, false, true, false, PaymentType::MagicStone},
        {2, 0, true, false, false, PaymentType::Item},
        {2, 500, true, false, true, PaymentType::Item},
        {1, 0, true, false, false, PaymentType::Item},
    };
    for (const Case& c : cases) {
        InGameContinuePanelUI* panel = OpenContinue(c.items, c.gems);
        const std::string name = std::to_string(c.items) + " items, " + std::to_string(c.gems) + " gems";
        EXPECT_EQ(panel->revivalItemButton->gameObject()->activeSelf(), c.itemShown) << name;
        EXPECT_EQ(panel->gemButton->gameObject()->activeSelf(), c.gemShown) << name;
        EXPECT_EQ(panel->gemButton->IsButtonEnabled(), c.gemEnabled) << name;
        EXPECT_EQ(panel->paymentType, c.payment) << name;
        EXPECT_NE(panel->revivalFeatherText->text().find(std::to_string(c.items)), std::string::npos)
            << panel->revivalFeatherText->text();
        EXPECT_EQ(panel->ContinueResult(), Result::None);
        // Each panel goes before the next case fills the cache and opens its own.
        engine::Destroy(panel->gameObject());
        Step();
    }
}

TEST_F(QuestEndPanelsTest, APressWhileTheRequestRunsSendsNothingAndBlocksNo) {
    InGameContinuePanelUI* panel = OpenContinue(2, 0);
    Press(panel->revivalItemButton.Get());
    Step();
    // Fatal on failure, because the checks below need a request that is waiting for its answer.
    ASSERT_EQ(revivals_.calls, 1);
    EXPECT_EQ(revivals_.stageId, 90001);
    EXPECT_EQ(revivals_.paymentType, static_cast<std::int32_t>(PaymentType::Item));
    EXPECT_TRUE(panel->IsRequesting());
    // Every way out is tried while the answer is pending: both payments, the no button and the
    // back key. The gem button is hidden with 2 items held, but its callback must still send
    // nothing.
    Press(panel->revivalItemButton.Get());
    Press(panel->gemButton.Get());
    Press(panel->noButton.Get());
    engine::Input::PressKey(engine::KeyCode::Escape);
    // The key is held through a whole step so that the panel's update sees it.
    Step();
    engine::Input::ReleaseKey(engine::KeyCode::Escape);
    EXPECT_EQ(revivals_.calls, 1);
    EXPECT_EQ(panel->ContinueResult(), Result::None);
    revivals_.released = true;
    // One step is enough for the waiting request to see the gate, finish, and let the panel
    // decide.
    Step();
    EXPECT_EQ(panel->ContinueResult(), Result::Continue);
    EXPECT_FALSE(panel->IsRequesting());
    // Decided: later presses change nothing.
    Press(panel->noButton.Get());
    Press(panel->revivalItemButton.Get());
    Step();
    EXPECT_EQ(panel->ContinueResult(), Result::Continue);
    EXPECT_EQ(revivals_.calls, 1);
}

TEST_F(QuestEndPanelsTest, AFailedRequestLeavesThePanelOpenAndASecondPressSendsAgain) {
    InGameContinuePanelUI* panel = OpenContinue(0, 80);
    revivals_.accept = false;
    Press(panel->gemButton.Get());
    // Raised before the step, so the answer comes without a frame of waiting. The answer lowers
    // it, which is why the second press needs it raised again.
    revivals_.released = true;
    Step();
    EXPECT_EQ(revivals_.calls, 1);
    EXPECT_EQ(revivals_.paymentType, static_cast<std::int32_t>(PaymentType::MagicStone));
    // A refusal clears the requesting state but decides nothing, and that is what lets the second
    // press through.
    EXPECT_EQ(panel->ContinueResult(), Result::None);
    EXPECT_FALSE(panel->IsRequesting());
    revivals_.accept = true;
    Press(panel->gemButton.Get());
    revivals_.released = true;
    Step();
    EXPECT_EQ(revivals_.calls, 2);
    EXPECT_EQ(panel->ContinueResult(), Result::Continue);
}

TEST_F(QuestEndPanelsTest, NoAndTheBackKeyDeclineAndOutsideAnOutGameStartPayingSendsNothing) {
    InGameContinuePanelUI* declined = OpenContinue(1, 0);
    Press(declined->noButton.Get());
    EXPECT_EQ(declined->ContinueResult(), Result::NotContinue);
    // The decline is final: a payment pressed afterwards neither sends a request nor changes the
    // result.
    Press(declined->revivalItemButton.Get());
    Step();
    EXPECT_EQ(revivals_.calls, 0);
    EXPECT_EQ(declined->ContinueResult(), Result::NotContinue);
    // Destroyed before the next panel opens, so that the Escape key meets just the new one.
    engine::Destroy(declined->gameObject());

    InGameContinuePanelUI* backed = OpenContinue(1, 0);
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step();
    engine::Input::ReleaseKey(engine::KeyCode::Escape);
    EXPECT_EQ(backed->ContinueResult(), Result::NotContinue);
    engine::Destroy(backed->gameObject());

    game_->IsOutGameStart = false;
    InGameContinuePanelUI* local = OpenContinue(1, 0);
    Press(local->revivalItemButton.Get());
    // Checked before a step: with no request to wait for, the press itself decides. The step after
    // it would bring out a request sent late.
    EXPECT_EQ(local->ContinueResult(), Result::Continue);
    Step();
    EXPECT_EQ(revivals_.calls, 0);
}

// Both times are rounded up before they are compared. For 3.2 s the goal is 4, so 3.0 is not
// finished but 3.01 is; for exactly 3 s, 2.01 already rounds up to 3. A duration of zero is
// finished at once.
TEST_F(QuestEndPanelsTest, TheClearPanelEndsOnTheRoundedUpSeconds) {
    struct Case {
        double time;
        double duration;
        bool finished;
    };
    const Case cases[] = {
        {3.0, 3.2, false}, {3.01, 3.2, true}, {2.0, 3.0, false}, {2.01, 3.0, true},
        {3.0, 3.0, true},  {0.0, 0.0, true},  {0.0, 0.5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameClearPanel::IsFinishedAt(c.time, c.duration), c.finished)
            << c.time << " of " << c.duration;
}

TEST_F(QuestEndPanelsTest, AFigureThatFailsToLoadLeavesTheTimelinePlayingToItsEnd) {
    engine::GameObject* playerObject = engine::GameObject::Create("Player");
    playerObject->SetActive(false);
    Player* player = playerObject->AddComponent<Player>();
    player->CharacterId = 1;
    player->PlayerId = 1;
    auto* players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    players->AddPlayer(player);
    // The argument matches the PlayerId given above, and the player has to be added before it can
    // be made current.
    players->SwitchCurrentPlayerObject(1);
    engine::GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
    testsupport::LogCapture log;
    engine::GameObject* back = Create(Loaded::GameClearBlackBack, CanvasKind::BlackBackGround);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->transform()->parent(), Canvas(CanvasKind::BlackBackGround)->transform());
    auto* panel = CreatePiece<GameClearPanel>(Loaded::GameClearPanel);
    ASSERT_NE(panel, nullptr);
    engine::PlayableDirector* director = panel->director.Get();
    ASSERT_NE(director, nullptr);
    EXPECT_NEAR(director->duration(), 3.2, 1e-6);
    Step();
    // The timeline must start although the figure is missing; the limit of 30 frames turns a panel
    // stuck on the load into a failure.
    ASSERT_TRUE(StepUntil([director] { return director->state() == engine::PlayState::Playing; }, 30));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[GameClearPanel] The figure did not load"));
    // A failed load is a warning and leaves nothing behind under the figure's root.
    EXPECT_EQ(panel->charaRoot->childCount(), 0);
    // 3.2 s counts as finished once the time passes 3 s.
    StepUntil([director] { return director->time() >= 2.9; }, 400);
    // Around 2.9 s the time rounds up to 3, still short of the 4 that 3.2 s rounds up to.
    EXPECT_FALSE(panel->IsFinished());
    ASSERT_TRUE(StepUntil([director] { return director->time() > 3.0; }, 30));
    // Shows that the panel counts as finished while its timeline still has time to run, not
    // because it reached the end.
    EXPECT_LT(director->time(), 3.2);
    EXPECT_TRUE(panel->IsFinished());
}

}  // namespace
}  // namespace noticetest
