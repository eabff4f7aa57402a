// The quest end's panels in a played quest (quest 90001 with one continue allowed): when the
// continue is offered, the continue paid through the facade (the QuestRevival endpoint is a
// double counting its calls) that revives the current player and returns to the battle, the
// declined continue that goes on to the result, and the clear panel with its dark back that the
// clear waits for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/QuestRevival.h"
#include "backend/facade/ServerAccessManager.h"
#include "backend/records/QuestResultRequestParameter.h"
#include "core/time/TimeUtility.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Canvas.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/GameManager.h"
#include "ingame/hud/GameClearPanel.h"
#include "ingame/hud/InGameContinuePanelUI.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/QuestStartSelection.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace questtest {
namespace {

using Id = InGameQuestFlow::StateEventId;
using Status = InGameQuestFlow::GameOverStatus;
using Result = InGameContinuePanelUI::Result;

// Answers at once and, on success, stores the revival the back end reports.
class AcceptingRevival final : public IRequestAPI {
  public:
    // The counter is the fixture's own, held by reference, because each request may get a new
    // double while the test needs one total. It must outlive every double.
    AcceptingRevival(int& calls, int revivalCount) : calls_(calls), revivalCount_(revivalCount) {}
    engine::Task<void> Request(FailedAction, const IRequestParameter& param,
                               engine::CancellationToken) override {
        // A parameter of another type leaves the count and the success flag untouched, so calls_
        // counts revival requests only.
        if (!dynamic_cast<const KorvoFunctionApp::API::QuestRevivalRequestParameter*>(&param)) co_return;
        ++calls_;
        auto data = std::make_shared<KorvoFunctionApp::QuestRevivalData>();
        data->revivalCount = revivalCount_;
        // The revival is in the cache before success is reported, so a caller that sees IsSuccess
        // can read the new count.
        PlayerDataManager::Instance()->SetQuestRevivalData(data);
        success_ = true;
    }
    bool IsSuccess() const override { return success_; }

  private:
    int& calls_;
    int revivalCount_;
    bool success_ = false;
};

// Accepts every result with the least answer the result panel's data needs.
class AcceptingResult final : public IRequestAPI {
  public:
    engine::Task<void> Request(FailedAction, const IRequestParameter& param,
                               engine::CancellationToken) override {
        const auto* result = dynamic_cast<const QuestResultRequestParameter*>(&param);
        if (!result) co_return;
        KorvoFunctionApp::QuestResultData data;
        // Both experience records must exist, though their default values will do. They are filled
        // before the callback receives the data.
        data.addExperienceData = std::make_shared<KorvoFunctionApp::AddExperienceData>();
        data.addExperienceData->beforeInfo = std::make_shared<KorvoFunctionApp::ExperienceInfo>();
        data.addExperienceData->afterInfo = std::make_shared<KorvoFunctionApp::ExperienceInfo>();
        data.questStartTime = TimeUtility::JstNow();
        if (result->SuccessCallBack) result->SuccessCallBack(data);
        success_ = true;
    }
    bool IsSuccess() const override { return success_; }

  private:
    bool success_ = false;
};

// Tests call Build first and then drive the flow. The server facade is created once in SetUp, and
// calls_ tells whether a continue was really requested.
class QuestContinueTest : public QuestTest {
  protected:
    // One continue is allowed, which lets a test see both an offered continue and, after it is
    // used, a game over without an offer.
    std::string Patch() const override {
        return "UPDATE master_quests SET revival_count = 1 WHERE id = 90001;";
    }
    void SetUp() override {
        QuestTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before anything is built on it.
        if (HasFatalFailure()) return;
        server_ = engine::GameObject::Create("ServerAccessManager")->AddComponent<ServerAccessManager>();
        // The facade gets a factory and not an object; each double it makes counts into the same
        // calls_ and reports one revival.
        server_->SetQuestRevivalEndpoint([this] { return std::make_unique<AcceptingRevival>(calls_, 1); });
        server_->SetQuestResultEndpoint([] { return std::make_unique<AcceptingResult>(); });
    }
    void TearDown() override {
        // The base tears its scene down first; only then are the player cache and the start record
        // cleared, so neither is carried into the next test.
        QuestTest::TearDown();
        PlayerDataManager::Destroy();
        QuestStartRecord::Current().reset();
    }
    // Quest 90001 as the normal flow starts it for a logged-in user (loggedIn), else as the
    // developer start does; the cache holds the revival items and gems.
    void Build(bool loggedIn, int revivalItems, int gems) {
        // The cache and the record are also cleared here because one test calls Build several
        // times. The reset comes before RecordLoggedInQuestStart, which it would otherwise undo,
        // and the cache is filled before the scene is built.
        PlayerDataManager::Destroy();
        QuestStartRecord::Current().reset();
        const std::shared_ptr<PlayerDataManager> player = PlayerDataManager::Instance();
        if (loggedIn) {
            RecordLoggedInQuestStart(90001);
        }
        KorvoFunctionApp::ItemInfo feather;
        feather.itemId = 161000;
        feather.num = revivalItems;
        player->SetupItemListData({feather});
        auto wallet = std::make_shared<KorvoFunctionApp::VirtualCurrencyInfo>();
        // Only unpaid stones are set, so the gem cases rest on these alone.
        wallet->stoneUnpaid = gems;
        player->SetupCurrency(wallet);
        WriteSoloRoom(90001, 7);
        BuildIngameScene();
        ASSERT_TRUE(StepUntil([this] { return Flow() && Flow()->IsGaming(); }, 2000));
    }
    // Null until the manager exists, which lets Build poll it from the first frame.
    InGameQuestFlow* Flow() const { return Manager() ? Manager()->QuestFlow() : nullptr; }
    // A death's game over; the continue popup once it is offered, else none.
    InGameContinuePanelUI* LoseAndWaitForTheOffer() {
        // The status is set before the event because the offer depends on how the game was lost: a
        // death may be continued, a run-out area timer may not.
        Flow()->SetGameOverStatus(Status::PlayerDead);
        EXPECT_TRUE(Flow()->SetStateEvent(Id::GameOver));
        // A timeout is not a failure here. The lookup below then returns null, and the caller
        // decides what that means.
        StepUntil([] { return engine::FindFirstObjectByType<InGameContinuePanelUI>() != nullptr; }, 200);
        return engine::FindFirstObjectByType<InGameContinuePanelUI>();
    }

    ServerAccessManager* server_ = nullptr;
    int calls_ = 0;
};

// CanContinue is asked directly, so each row tests the decision without waiting for a popup.
TEST_F(QuestContinueTest, TheContinueIsOfferedOnlyToANormalStartThatCanPayAndHasContinuesLeft) {
    struct Case {
        const char* name;
        bool loggedIn;
        int items;
        int gems;
        Status status;
        int maxContinues;
        bool offered;
        bool multiQuest = false;
    };
    // The first four rows find the price: 49 gems are too few, 50 are enough, and one item does
    // without gems. The other rows give an item and 100 gems, so each refusal can come only from
    // the one condition it changes.
    const Case cases[] = {
        {"30 gems, no item", true, 0, 30, Status::PlayerDead, 1, false},
        {"49 gems, no item", true, 0, 49, Status::PlayerDead, 1, false},
        {"50 gems, no item", true, 0, 50, Status::PlayerDead, 1, true},
        {"one item", true, 1, 0, Status::PlayerDead, 1, true},
        {"area timer", true, 1, 100, Status::AreaTimerOver, 1, false},
        {"continues used up", true, 1, 100, Status::PlayerDead, 0, false},
        {"developer start", false, 1, 100, Status::PlayerDead, 1, false},
        {"multi quest", true, 1, 100, Status::PlayerDead, 1, false, true},
    };
    for (const Case& c : cases) {
        // A failed ASSERT inside Build leaves only Build; this wrapper stops the test before it
        // uses a flow that never started.
        ASSERT_NO_FATAL_FAILURE(Build(c.loggedIn, c.items, c.gems));
        PlayerManager* players = PlayerManager::Instance();
        // The network flag and the actor id are passed back as they were, so only the multi quest
        // flag differs between the rows.
        players->SetMultiPlayFlag(players->IsNetworkPlay(), c.multiQuest, players->DeviceActorId());
        Flow()->SetGameOverStatus(c.status);
        EXPECT_EQ(Flow()->CanContinue(c.maxContinues), c.offered) << c.name;
        DestroyIngameScene();
    }
}

TEST_F(QuestContinueTest, APaidContinueRevivesTheCurrentPlayerAndReturnsToTheBattle) {
    ASSERT_NO_FATAL_FAILURE(Build(true, 2, 0));
    Player* current = PlayerManager::Instance()->CurrentPlayer();
    ASSERT_NE(current, nullptr);
    const int revivals = current->GetStatuses().ReviveCount;
    // HP is lowered to 1 so that full HP after the continue proves a refill and not merely an
    // undamaged player.
    current->statuses.SetCurrentHp(1);
    EnemyDogifyVisualManager& costumes = Manager()->GetEnemyDogifyVisualManager();
    EXPECT_TRUE(costumes.IsRunning());
    InGameContinuePanelUI* panel = LoseAndWaitForTheOffer();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(costumes.IsRunning()) << "ended by the game over";
    EXPECT_EQ(panel->questId, 90001);
    // With two items and no gems, only the item button is on show; the gem button is hidden.
    EXPECT_TRUE(panel->revivalItemButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->gemButton->gameObject()->activeSelf());
    EXPECT_TRUE(GameManager::Instance()->requestActionPause);
    // The reference reads null once the object is destroyed, so the popup's end can be checked
    // without touching the panel pointer.
    const engine::ObjectRef<engine::GameObject> popup = panel->gameObject();
    // The callback is called directly in place of a click. The battle must be back within 30
    // frames with exactly one request sent.
    panel->revivalItemButton->CustomOnClickCallBack();
    ASSERT_TRUE(StepUntil([this] { return Flow()->IsGaming(); }, 30));
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(Flow()->SoloGameContinueCount(), 1);
    EXPECT_TRUE(costumes.IsRunning()) << "again after the continue";
    Step();
    EXPECT_EQ(popup.Get(), nullptr);
    EXPECT_EQ(current->GetStatuses().ReviveCount, revivals + 1);
    EXPECT_EQ(current->GetStatuses().CurrentHp(), current->GetStatuses().MaxHp);
    EXPECT_FALSE(GameManager::Instance()->requestActionPause);
    EXPECT_FALSE(Flow()->IsFinished());
    // The one continue of the quest is used: the next game over offers none and ends the quest.
    Flow()->SetGameOverStatus(Status::PlayerDead);
    // Two items were given at the start, so paying for one continue still leaves the means for
    // another. The refusal therefore comes from the used-up limit, and calls_ stays at 1.
    ASSERT_TRUE(Flow()->SetStateEvent(Id::GameOver));
    ASSERT_TRUE(StepUntil([this] { return Flow()->IsFinished(); }, 600));
    EXPECT_EQ(calls_, 1);
}

TEST_F(QuestContinueTest, ADeclinedContinueGoesOnToTheResult) {
    ASSERT_NO_FATAL_FAILURE(Build(true, 0, 80));
    InGameContinuePanelUI* panel = LoseAndWaitForTheOffer();
    ASSERT_NE(panel, nullptr);
    // No item and 80 gems: the offer rests on the gem price of 50, and its button can be used.
    EXPECT_TRUE(panel->gemButton->IsButtonEnabled());
    panel->noButton->CustomOnClickCallBack();
    ASSERT_TRUE(StepUntil([this] { return Flow()->IsFinished(); }, 600));
    // Declining sends no revival request, and the flow goes on to its end with the popup gone.
    EXPECT_EQ(calls_, 0);
    EXPECT_EQ(engine::FindFirstObjectByType<InGameContinuePanelUI>(), nullptr);
}

TEST_F(QuestContinueTest, TheClearWaitsForTheClearPanelOverItsDarkBack) {
    ASSERT_NO_FATAL_FAILURE(Build(false, 0, 0));
    // The test sends no clear event; the quest runs until it clears by itself, hence the long
    // limit.
    ASSERT_TRUE(StepUntil([this] { return Flow()->IsGameCleared(); }, 4000));
    Step();
    GameClearPanel* panel = Flow()->ClearPanel();
    ASSERT_NE(panel, nullptr);
    const CanvasManager* canvases = CanvasManager::Instance();
    EXPECT_EQ(panel->transform()->parent(),
              canvases->GetCanvas(CanvasManager::Kind::GameNotice)->transform());
    const engine::Transform* backs = canvases->GetCanvas(CanvasManager::Kind::BlackBackGround)->transform();
    // The dark back is found by name among the canvas's children, whatever else lies there.
    bool backFound = false;
    for (int i = 0; i < backs->childCount(); ++i)
        backFound = backFound || backs->GetChild(i)->gameObject()->name() == "GameClearBlackBack";
    EXPECT_TRUE(backFound);
    const engine::ObjectRef<engine::GameObject> shown = panel->gameObject();
    // The wait also ends if the panel is already gone, so the check below can fail on that instead
    // of running into the limit.
    ASSERT_TRUE(StepUntil(
        [&shown] { return !shown.Get() || shown->GetComponent<GameClearPanel>()->IsFinished(); }, 400));
    ASSERT_NE(shown.Get(), nullptr);
    // On the frame the panel reports its end it still exists and the flow is not finished. The
    // next step removes the panel, and only after that may the flow finish.
    EXPECT_FALSE(Flow()->IsFinished());
    Step();
    EXPECT_EQ(shown.Get(), nullptr);
    EXPECT_TRUE(StepUntil([this] { return Flow()->IsFinished(); }, 600));
}

}  // namespace
}  // namespace questtest
