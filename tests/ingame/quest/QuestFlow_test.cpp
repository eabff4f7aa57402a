// The quest flow's state machine on a manual clock: the order of its states, the rule that the
// first event of a step wins, the area's end waiting for a running skill roulette, and the same
// flow for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/support/RecordingReels.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/levelup/PlayerSkillUpProcesser.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/InGameQuestFlowStates.h"

namespace questtest {
namespace {

using Id = InGameQuestFlow::StateEventId;

class QuestFlowTest : public QuestTest {
  protected:
    void SetUp() override {
        QuestTest::SetUp();
        if (HasFatalFailure()) return;
        logId_ = engine::Debug::AddLogCallback(
            [this](const std::string& message, const std::string&, engine::LogType) {
                if (message.rfind("[InGameQuestFlow] ", 0) == 0) flowLines_.push_back(message);
            });
    }
    void TearDown() override {
        engine::Debug::RemoveLogCallback(logId_);
        QuestTest::TearDown();
    }
    // Builds the in-game scene of the quest and records every published phase from the start.
    void BuildQuest(int questId, int seed) {
        WriteSoloRoom(questId, seed);
        BuildIngameScene();
        subscription_ = GameManager::Instance()->battleContext.currentStateEventId.Subscribe(
            [this](Id id) { published_.push_back(id); });
    }
    InGameQuestFlow* Flow() const { return Manager() ? Manager()->QuestFlow() : nullptr; }
    bool RunUntilFinished(int frames = 4000) {
        return StepUntil([this] { return Flow() && Flow()->IsFinished(); }, frames);
    }

    int logId_ = 0;
    std::vector<std::string> flowLines_;
    std::vector<Id> published_;
    engine::Subscription subscription_;
};

TEST_F(QuestFlowTest, TwoTimedAreasOpenPlayClearAndEndInTheQuestClear) {
    BuildQuest(90001, 7);
    ASSERT_TRUE(RunUntilFinished()) << ::testing::PrintToString(flowLines_);
    EXPECT_EQ(published_, (std::vector<Id>{Id::Opening, Id::Gaming, Id::AreaClear, Id::Opening, Id::Gaming,
                                           Id::QuestClear}));
    EXPECT_EQ(flowLines_, (std::vector<std::string>{
                              "[InGameQuestFlow] Opening area 1", "[InGameQuestFlow] Wave 1 started",
                              "[InGameQuestFlow] Area 1 clear", "[InGameQuestFlow] Opening area 2",
                              "[InGameQuestFlow] Wave 1 started", "[InGameQuestFlow] Quest clear",
                              "[InGameQuestFlow] Result closed (win)"}));
    EXPECT_TRUE(Flow()->IsGameCleared());
}

// The dog-costume queue runs from each area's start until its clear, and not after the quest clear.
TEST_F(QuestFlowTest, TheDogCostumeQueueRunsFromEachAreasStartToItsClear) {
    BuildQuest(90001, 7);
    const auto running = [this] { return Manager()->GetEnemyDogifyVisualManager().IsRunning(); };
    const auto reached = [this](std::size_t count) {
        return [this, count] { return published_.size() >= count; };
    };
    ASSERT_TRUE(StepUntil(reached(2), 4000));
    EXPECT_EQ(published_.back(), Id::Gaming);
    Step();
    EXPECT_TRUE(running()) << "the first area started";
    ASSERT_TRUE(StepUntil(reached(3), 4000));
    EXPECT_EQ(published_.back(), Id::AreaClear);
    EXPECT_FALSE(running());
    ASSERT_TRUE(StepUntil(reached(5), 4000));
    Step();
    EXPECT_TRUE(running()) << "the second area started";
    ASSERT_TRUE(StepUntil(reached(6), 4000));
    EXPECT_EQ(published_.back(), Id::QuestClear);
    EXPECT_FALSE(running());
}

struct LoadedSkillResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// The first area's 3 s end while the user's roulette turns: the flow turns start-up off, waits for
// the reels and only then stops the level-ups and clears the area.
TEST_F(QuestFlowTest, TheAreaEndWaitsForARunningRouletteBeforeTheLevelUpsStop) {
    LoadedSkillResources resources;
    Installed<ISkillCommonResources>::Scope resourcesScope(resources);
    SkillManager* skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    BuildQuest(90001, 7);
    ASSERT_TRUE(StepUntil([skills] { return skills->EnableStartUpSkillUpFlag; }, 2000))
        << ::testing::PrintToString(flowLines_);
    ASSERT_TRUE(skills->IsStable());
    // Over the HUD's reels.
    reeltest::RecordingReels reels;
    Installed<ISkillRouletteReelLender>::Scope reelsScope(reels);
    Player* user = PlayerManager::Instance()->CurrentPlayer();
    ASSERT_NE(user, nullptr);
    std::vector<Skill::Kind> offer;
    user->playerSkills->GetSelectSkillList(offer, 1, 1);
    ASSERT_EQ(offer.size(), 1u);
    user->SkillLevelUp(offer.front());
    PlayerManager::Instance()->AddSkillRouletteInfo(1u << 24 | 6u << 16 | 3u, 1);
    ASSERT_TRUE(StepUntil([&reels] { return !reels.lent.empty(); }, 10));
    const auto areaCleared = [this] {
        return std::find(published_.begin(), published_.end(), Id::AreaClear) != published_.end();
    };
    EXPECT_FALSE(StepUntil(areaCleared, 600)) << "the area's 3 s ran out long ago";
    EXPECT_FALSE(skills->EnableStartUpSkillUpFlag);
    EXPECT_TRUE(skills->NowSkillRouletteProcessing());
    reels.FinishAll();
    ASSERT_TRUE(StepUntil(areaCleared, 10));
    EXPECT_FALSE(skills->NowSkillRouletteProcessing());
    for (const auto& processer : skills->SkillUpProcessers())
        EXPECT_FALSE(processer->IsRunning());
    EXPECT_TRUE(skills->SkillUpProcessers().front()->FinishedUids().Contains(1u << 24 | 6u << 16 | 3u));
    // The next area's opening and wave start resume them.
    ASSERT_TRUE(StepUntil([skills] { return skills->EnableStartUpSkillUpFlag; }, 2000));
    EXPECT_TRUE(skills->SkillUpProcessers().front()->IsRunning());
}

TEST_F(QuestFlowTest, AnAreaThatCannotBeClearedWithEnemiesOffEndsInTheAreaTimersGameOver) {
    BuildQuest(90002, 7);
    ASSERT_TRUE(RunUntilFinished()) << ::testing::PrintToString(flowLines_);
    EXPECT_EQ(published_, (std::vector<Id>{Id::Opening, Id::Gaming, Id::GameOver}));
    EXPECT_EQ(flowLines_,
              (std::vector<std::string>{
                  "[InGameQuestFlow] Opening area 1", "[InGameQuestFlow] Wave 1 started",
                  "[InGameQuestFlow] Game over (AreaTimerOver)", "[InGameQuestFlow] Result closed (lose)"}));
    EXPECT_EQ(Flow()->GetGameOverStatus(), InGameQuestFlow::GameOverStatus::AreaTimerOver);
    EXPECT_FALSE(Flow()->IsGameCleared());
}

TEST_F(QuestFlowTest, OfTwoEventsInOneStepTheFirstWinsAndTheSecondChangesNothing) {
    BuildQuest(90001, 7);
    ASSERT_TRUE(StepUntil([this] { return Flow() && Flow()->IsGaming(); }, 2000));
    published_.clear();
    // The last wave ends as the party dies: both in one step.
    EXPECT_TRUE(Flow()->SetStateEvent(Id::QuestClear));
    EXPECT_FALSE(Flow()->SetStateEvent(Id::GameOver));
    EXPECT_EQ(Flow()->CurrentState(), Id::QuestClear);
    EXPECT_TRUE(RunUntilFinished(300));
    EXPECT_EQ(published_, std::vector<Id>{Id::QuestClear});
    EXPECT_EQ(flowLines_.back(), "[InGameQuestFlow] Result closed (win)");
    for (const std::string& line : flowLines_)
        EXPECT_EQ(line.find("Game over"), std::string::npos) << line;
}

TEST_F(QuestFlowTest, TheAreaClearStandsStillWhileTheActionIsPausedAndTheCameraNeverShrinksBelowOne) {
    BuildQuest(90001, 7);
    ASSERT_TRUE(StepUntil([this] { return Flow() && Flow()->CurrentState() == Id::AreaClear; }, 2000));
    GameManager* game = GameManager::Instance();
    game->RequestPauseStatus(true);
    // Unpaused, the whole area clear takes far fewer frames.
    Frames(300);
    EXPECT_EQ(Flow()->CurrentState(), Id::AreaClear);
    EXPECT_EQ(flowLines_.back(), "[InGameQuestFlow] Area 1 clear");
    game->RequestPauseStatus(false);
    const PlayerCamera* camera = Manager()->GetPlayerCamera();
    ASSERT_NE(camera, nullptr);
    float smallest = camera->MapCameraSize();
    EXPECT_TRUE(StepUntil(
        [&] {
            smallest = std::min(smallest, camera->MapCameraSize());
            return Flow()->CurrentState() == Id::Opening;
        },
        600));
    EXPECT_GE(smallest, 1.0f);
    EXPECT_EQ(flowLines_.back(), "[InGameQuestFlow] Opening area 2");
}

// The area clear's waits count frame units of the action clock (1.0 = 1/60 s): the notice 60, the
// zoom on the door more than 30, the door 10, whatever the frame rate.
TEST_F(QuestFlowTest, TheAreaClearWaitsSixtyThenMoreThanThirtyThenTenFrameUnits) {
    using Phase = InGameQuestFlow::AreaClearState::Phase;
    struct Case {
        double frameSeconds;
        int notice, zoom, door;
    };
    for (const Case c : {Case{1.0 / 60, 60, 31, 10}, Case{1.0 / 30, 30, 16, 5}}) {
        BuildQuest(90001, 7);
        ASSERT_TRUE(StepUntil([this] { return Flow() && Flow()->CurrentState() == Id::AreaClear; }, 2000));
        std::map<int, int> frames;
        for (int i = 0; i < 600 && Flow()->CurrentState() == Id::AreaClear; ++i) {
            Step(c.frameSeconds);
            ++frames[Flow()->AreaClearPhase()];
        }
        EXPECT_EQ(frames[static_cast<int>(Phase::WaitNotice)], c.notice) << c.frameSeconds;
        EXPECT_EQ(frames[static_cast<int>(Phase::WaitZoomUpDoor)], c.zoom) << c.frameSeconds;
        EXPECT_EQ(frames[static_cast<int>(Phase::WaitDoorOpen)], c.door) << c.frameSeconds;
        subscription_.Dispose();
        DestroyIngameScene();
    }
}

// Solo play is the host: it announces the area, may start its map at once and then aligns for
// exactly 30 fixed steps, whatever the frame rate. From the opening's line to Gaming the second
// area's opening (no presentations: those open the first area only) takes the 30 steps of the
// alignment, the later area's second after its warp-in (61 steps: the summed steps reach 1 s at the
// 61st) and four single-step hand-overs
// around them (one more than the first area's: the announced area's map becomes the stable one a
// step later).
TEST_F(QuestFlowTest, TheSoloOpeningAlignsForExactlyThirtyFixedSteps) {
    for (const double frameSeconds : {1.0 / 60, 1.0 / 30, 1.0 / 20}) {
        SCOPED_TRACE(frameSeconds);
        double openedAt = -1.0, gamingAt = -1.0;
        const int logId = engine::Debug::AddLogCallback(
            [&](const std::string& message, const std::string&, engine::LogType) {
                if (message == "[InGameQuestFlow] Opening area 2") openedAt = engine::Time::fixedTime();
            });
        BuildQuest(90001, 7);
        engine::Subscription gaming =
            GameManager::Instance()->battleContext.currentStateEventId.Subscribe([&](Id id) {
                if (id == Id::Gaming && openedAt >= 0 && gamingAt < 0) gamingAt = engine::Time::fixedTime();
            });
        EXPECT_TRUE(StepUntil([&] { return gamingAt >= 0; }, 4000));
        engine::Debug::RemoveLogCallback(logId);
        ASSERT_GE(openedAt, 0.0);
        const double step = engine::Time::fixedDeltaTime();
        EXPECT_EQ(std::lround((gamingAt - openedAt) / step), 4 + 30 + 61);
        gaming.Dispose();
        subscription_.Dispose();
        DestroyIngameScene();
    }
}

// The first area opens with its captions and no warp-in; the second sends every player of the party
// the Appear event after its map start and plays a second of fixed steps later (the summed steps of
// 1/60 s reach 1 s at the 61st).
TEST_F(QuestFlowTest, ALaterAreaWarpsEveryPlayerInAndPlaysASecondLater) {
    BuildQuest(90001, 7);
    double appearedAt = -1.0, gamingAt = -1.0;
    int appearsInArea1 = 0;
    engine::Subscription gaming =
        GameManager::Instance()->battleContext.currentStateEventId.Subscribe([&](Id id) {
            if (id == Id::Gaming && Flow()->AreaId() == 2) gamingAt = engine::Time::fixedTime();
        });
    const auto allAppearing = [] {
        const PlayerManager* players = PlayerManager::Instance();
        if (!players || players->Players().empty()) return false;
        for (const auto& [id, player] : players->Players())
            if (!player || player->GetCurrentStateEventId() != Player::StateEventId::Appear) return false;
        return true;
    };
    EXPECT_TRUE(StepUntil(
        [&] {
            if (allAppearing()) {
                if (Flow()->AreaId() == 1) ++appearsInArea1;
                if (Flow()->AreaId() == 2 && appearedAt < 0) appearedAt = engine::Time::fixedTime();
            }
            return gamingAt >= 0;
        },
        4000));
    EXPECT_EQ(appearsInArea1, 0);
    ASSERT_GE(appearedAt, 0.0) << "no warp-in in area 2";
    EXPECT_EQ(PlayerManager::Instance()->Players().size(), 3u);
    EXPECT_EQ(std::lround((gamingAt - appearedAt) / engine::Time::fixedDeltaTime()), 61);
    gaming.Dispose();
}

TEST_F(QuestFlowTest, TwoRunsWithOneSeedPrintTheSameFlow) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        flowLines_.clear();
        BuildQuest(90001, 3);
        ASSERT_TRUE(RunUntilFinished()) << "run " << run;
        runs.push_back(flowLines_);
        subscription_.Dispose();
        DestroyIngameScene();
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0].size(), 7u);
}

}  // namespace
}  // namespace questtest
