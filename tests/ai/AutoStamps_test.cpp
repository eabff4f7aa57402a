// The partners' automatic stamps in the real battle (quest 10003, its partners driven by
// this device), the stamp rows patched: a pattern per partner, the spread of one moment, the cool
// time, the action pause, and the rows and requests that send nothing.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "ai/stamps/ActorAIAutoStampTaskManager.h"
#include "engine/loop/Time.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

using Timing = ActorAIDefs::AutoStampTiming;
using Pattern = ActorAIAutoStampTaskManager::AutoStampPattern;
using Stamp = InGameStampDefs::Id;

// One stamp as a player showed it; the frame lets a test measure the gaps between partners.
struct Shown {
    int playerId;
    Stamp stamp;
    long frame;
};

// Runs a manager of its own beside the quest, because a solo quest creates none. What it sends is
// seen from outside, through the players' OnPlayStamp.
class AutoStampTest : public QuestTest {
  protected:
    // Area clear: one second between partners, five of cool time. Heal: no stamp for pattern B.
    // Revival: pattern A names stamp 13.
    std::string Patch() const override {
        // Delays are in ten-thousandths of a second, so 10000 is 1 s. The 0 in row 4 is a valid
        // "no stamp", while the 13 in row 5 is out of range: only the latter gives a row warning.
        return "UPDATE master_npc_auto_stamps SET stamp_start_delay = 10000 WHERE id = 2;"
               "UPDATE master_npc_auto_stamps SET stamp_id_b = 0 WHERE id = 4;"
               "UPDATE master_npc_auto_stamps SET stamp_id_a = 13 WHERE id = 5;";
    }
    void SetUp() override {
        QuestTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(StartQuest(10003, 3, 0));
        // Two partners at least, since a spread cannot be seen with one.
        ASSERT_TRUE(StepUntil(
            [this] {
                const auto partners = Partners();
                return partners.size() >= 2 && std::all_of(partners.begin(), partners.end(), [](Player* p) {
                           return p->GetCurrentStateEventId() == Player::StateEventId::Control;
                       });
            },
            3000));
        // The user's character is listened to as well, so a stamp sent for it by mistake would
        // show up in the lists the tests compare.
        for (Player* player : All())
            player->OnPlayStamp.Add([this, id = player->PlayerId](Stamp stamp) {
                shown_.push_back({id, stamp, engine::Time::frameCount()});
            });
        manager_.Setup();
    }
    void TearDown() override {
        // The manager goes first, while the players and the game it works with still exist.
        manager_.Dispose();
        QuestTest::TearDown();
    }
    std::vector<Player*> All() const {
        std::vector<Player*> players;
        for (const auto& [id, ref] : PlayerManager::Instance()->Players())
            if (Player* p = ref.Get()) players.push_back(p);
        return players;
    }
    // Keeps the order of All(), which the tests use as the order of requests and of expected
    // stamps.
    std::vector<Player*> Partners() const {
        std::vector<Player*> partners;
        for (Player* p : All())
            if (p->IsFixedNpc()) partners.push_back(p);
        return partners;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    ActorAIAutoStampTaskManager manager_;
    std::vector<Shown> shown_;
};

TEST_F(AutoStampTest, PartnersAnsweringOneMomentAreSpreadOneRowDelayApartWithTheirOwnPattern) {
    const std::vector<Player*> partners = Partners();
    const long start = engine::Time::frameCount();
    // All requests fall in the same frame. Each waits for the window so far and then lengthens it
    // by the row's 1 s, so the stamps come at 0, 60, 120 frames and so on.
    for (Player* partner : partners)
        manager_.RequestPlayStamp(partner->PlayerId, Timing::AreaClear, 0.0f);
    EXPECT_FALSE(manager_.History().IsPossiblePlayStamp(Timing::AreaClear));
    EXPECT_FLOAT_EQ(manager_.History().GetCurrentStampStartDelaySecond(Timing::AreaClear),
                    static_cast<float>(partners.size()));
    // The last stamp comes one second before the window closes. The full 60 frames for each
    // partner and 20 to spare let the window run out too: 140 frames for two partners.
    StepFrames(60 * static_cast<int>(partners.size()) + 20);
    ASSERT_EQ(shown_.size(), partners.size());
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        EXPECT_EQ(shown_[i].playerId, partners[i]->PlayerId);
        EXPECT_NEAR(static_cast<double>(shown_[i].frame - start), 60.0 * i, 2.0) << i;
        const Pattern pattern = manager_.GetAutoStampPattern(partners[i]->PlayerId);
        EXPECT_EQ(shown_[i].stamp, pattern == Pattern::PatternB ? Stamp::Mavik_GoodJob : Stamp::Fennic_DidIt)
            << "row 2: stamp 3 for pattern A, 9 for B";
    }
    EXPECT_TRUE(manager_.History().IsPossiblePlayStamp(Timing::AreaClear)) << "the window ran out";
    // Within the five seconds of cool time a second area clear sends nothing; the stamp of own
    // defeat (cool time 0, delay 0) repeats at once.
    manager_.RequestPlayStamp(partners[0]->PlayerId, Timing::AreaClear, 0.0f);
    manager_.RequestPlayStamp(partners[0]->PlayerId, Timing::Dead, 0.0f);
    manager_.RequestPlayStamp(partners[0]->PlayerId, Timing::Dead, 0.0f);
    StepFrames(5);
    // Two more and not three: the area clear is held back and both requests for Dead get through.
    ASSERT_EQ(shown_.size(), partners.size() + 2);
    // Neither of the two area clear stamps, so the additional ones must belong to Dead.
    EXPECT_NE(shown_[partners.size()].stamp, Stamp::Fennic_DidIt);
    EXPECT_NE(shown_[partners.size()].stamp, Stamp::Mavik_GoodJob);
    // The cool time is counted from the request: with two partners about 145 of its 300 frames are
    // gone here.
    EXPECT_GT(manager_.History().GetRemainRecastTime(partners[0]->PlayerId, Timing::AreaClear), 0.0f);
}

TEST_F(AutoStampTest, ThePauseHoldsTheDelayedStampTheWindowAndTheCoolTime) {
    GameManager* game = GameManager::Instance();
    game->requestActionPause = true;
    // The pause is only requested above and takes effect in a later step; a request made before
    // that would run in normal time.
    ASSERT_TRUE(StepUntil([game] { return game->IsActionPause(); }, 10));
    const int partner = Partners().front()->PlayerId;
    manager_.RequestPlayStamp(partner, Timing::QuestStart, 1.0f);
    const float window = manager_.History().GetCurrentStampStartDelaySecond(Timing::QuestStart);
    const float cool = manager_.History().GetRemainRecastTime(partner, Timing::QuestStart);
    EXPECT_FLOAT_EQ(cool, 300.0f) << "5 s of cool time in frames";
    // Three times the requested delay of 1 s, so a delay that ran on during the pause would have
    // shown its stamp.
    StepFrames(180);
    EXPECT_TRUE(shown_.empty()) << "no stamp in the pause";
    // Compared exactly: in the pause not even one frame may be taken off.
    EXPECT_EQ(manager_.History().GetCurrentStampStartDelaySecond(Timing::QuestStart), window);
    EXPECT_EQ(manager_.History().GetRemainRecastTime(partner, Timing::QuestStart), cool);
    game->requestActionPause = false;
    // The whole delay of 60 frames is still to come; the other 30 are slack.
    EXPECT_TRUE(StepUntil([this] { return !shown_.empty(); }, 90)) << "1 s of action time after the pause";
}

TEST_F(AutoStampTest, RowsAndRequestsThatSendNothing) {
    ASSERT_EQ(manager_.RowWarnings().size(), 1u);
    EXPECT_EQ(manager_.RowWarnings().front(),
              "master_npc_auto_stamps row 5, column stamp_id_a: 13 is not a stamp (1-12); that moment sends "
              "nothing");
    std::vector<std::pair<int, Stamp>> expected;
    // Each pattern is silent at one of the two moments: B at the heal because of its 0, A at the
    // revival because of the refused 13. So every partner shows exactly one stamp.
    for (Player* partner : Partners()) {
        const Pattern pattern = manager_.GetAutoStampPattern(partner->PlayerId);
        manager_.RequestPlayStamp(partner->PlayerId, Timing::HealByOtherPlayer, 0.0f);
        if (pattern == Pattern::PatternA) expected.emplace_back(partner->PlayerId, Stamp::Halder_Thank);
        manager_.RequestPlayStamp(partner->PlayerId, Timing::RevivedByRescue, 0.0f);
        if (pattern == Pattern::PatternB) expected.emplace_back(partner->PlayerId, Stamp::Jorum_Ok);
    }
    // The user's own character is not driven by the system; a player id without a player.
    manager_.RequestPlayStamp(PlayerManager::Instance()->CurrentPlayerId, Timing::Dead, 0.0f);
    // Neither this id nor the user's may add an entry or fail.
    manager_.RequestPlayStamp(99, Timing::Dead, 0.0f);
    StepFrames(90);
    std::vector<std::pair<int, Stamp>> got;
    for (const Shown& s : shown_)
        got.emplace_back(s.playerId, s.stamp);
    // The order counts as well as the content: stamps must appear in the order of the requests.
    EXPECT_EQ(got, expected);

    // TearDown calls Dispose again, so a second call has to be harmless.
    manager_.Dispose();
    manager_.RequestPlayStamp(Partners().front()->PlayerId, Timing::Dead, 0.0f);
    StepFrames(5);
    EXPECT_EQ(shown_.size(), expected.size()) << "nothing after Dispose";
    EXPECT_EQ(IngameManager::Instance()->AutoStampTaskManager(), nullptr) << "a solo quest has no manager";
}

}  // namespace
}  // namespace questtest
