// The tap-item manager on the real parts: its status, the lotteries drawn with the engine's
// generator, the tornado ids, registry and clocks, the fire stamps between devices and the replay
// of received casts.
#include <gtest/gtest.h>

#include <map>

#include "TapFixture.h"
#include "engine/math/Random.h"
#include "masterdata/tables/DropTables.h"
#include "support/LogCapture.h"

namespace taptest {
namespace {

// Lottery 7: rates 3, 0, 1; lottery 8: all 0; lottery 9 draws an item without a tap-item row only
// in the refusal test below.
constexpr const char* kLotteries =
    "INSERT INTO master_tap_item_lotteries (id, enable, generation, tap_item_lottery_id, rate, tap_item_id, "
    "tap_item_num, min_coin, max_coin) VALUES (71, 1, 'g1', 7, 3, 93, 1, 0, 0), (72, 1, 'g1', 7, 0, 94, 1, "
    "0, 0), "
    "(73, 1, 'g1', 7, 1, 95, 1, 0, 0), (81, 1, 'g1', 8, 0, 96, 1, 0, 0), (82, 1, 'g1', 8, 0, 97, 1, 0, 0);";

// The added lotteries 7 and 8 stand beside lottery 1 of the sample data, so each test picks the
// rates it needs by lottery id.
class TapItemManagerTest : public TapTest {
  protected:
    std::string Patch() const override { return kLotteries; }
};

TEST_F(TapItemManagerTest, IsNoneUntilItStartsAndStableOnceTheMasterRowsAreSetUp) {
    // The fixture's own manager is already running, so it is removed and given a step to go before
    // a new one is watched from its first frame. The fixture's pointer must not be used after
    // this.
    engine::Object::Destroy(items->gameObject());
    Step();
    auto* fresh = engine::GameObject::Create("TapManager")->AddComponent<TapItemManager>();
    // No step has run since the component was added, so its start has not happened yet.
    EXPECT_EQ(fresh->GetStatus(), TapItemManager::Status::None);
    // The master data is loaded before the manager's first frame: the first frame only starts it.
    Step();
    EXPECT_EQ(fresh->GetStatus(), TapItemManager::Status::Stable);
    EXPECT_EQ(fresh->GetTapItemData(93).name, "Tornado");
    ASSERT_NE(fresh->GetTapItemLotteryList(1), nullptr);
    EXPECT_EQ(fresh->GetTapItemLotteryList(1)->size(), 5u);
}

// r in [0, 4): 0, 1, 2 give row 71, 3 gives row 73; row 72 (rate 0) never.
TEST_F(TapItemManagerTest, ARowIsDrawnByItsRateRange) {
    std::map<int, int> rowByDraw;
    for (int seed = 0; seed < 64; ++seed) {
        // The same seed is set twice. The first pass reads the number that the lottery is about to
        // draw, the second lets the lottery draw it. This holds only while the lottery's first use
        // of the generator is one Range from 0 to the sum of the rates, 3 + 0 + 1 = 4.
        engine::Random::InitState(seed);
        const int r = engine::Random::Range(0, 4);
        engine::Random::InitState(seed);
        const KorvoMasterData::MasterTapItemLottery* row = items->LotTapItem(7);
        ASSERT_NE(row, nullptr);
        // Inserting keeps the first row seen for a draw, so a later seed with the same draw must
        // give that same row.
        const auto [at, added] = rowByDraw.emplace(r, row->id);
        EXPECT_EQ(at->second, row->id) << "draw " << r;
    }
    // Comparing the whole map also requires that the 64 seeds produced each of the four draws at
    // least once.
    EXPECT_EQ(rowByDraw, (std::map<int, int>{{0, 71}, {1, 71}, {2, 71}, {3, 73}}));
}

TEST_F(TapItemManagerTest, AllZeroRatesGiveTheFirstRowAndAnUnknownLotteryNone) {
    // With a rate sum of 0 there is no range to draw from. Eight draws in a row must give row 81
    // and never 82, so the fallback is fixed and not random.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(items->LotTapItem(8)->id, 81);
    EXPECT_EQ(items->LotTapItem(99), nullptr);
    EXPECT_EQ(items->GetTapItemLotteryList(99), nullptr);
}

// Lottery 1 (rates 30, 30, 20, 10, 10 of items 93 to 97) on a seeded engine generator: the same
// seed draws the same rows, and every row comes up.
TEST_F(TapItemManagerTest, LotteryOneOnASeededGeneratorRepeatsAndReachesEveryRow) {
    const auto draw = [this] {
        std::vector<int> kinds;
        for (int i = 0; i < 200; ++i)
            kinds.push_back(items->LotTapItem(1)->tap_item_id);
        return kinds;
    };
    engine::Random::InitState(2024);
    const std::vector<int> first = draw();
    engine::Random::InitState(2024);
    EXPECT_EQ(draw(), first);
    std::map<int, int> counts;
    for (int kind : first)
        ++counts[kind];
    EXPECT_EQ(counts.size(), 5u);
    // The rates sum to 100, so 200 draws give about 60 of item 93 (rate 30) and 20 of item 96
    // (rate 10). The seed is fixed, so the outcome does not change from run to run.
    EXPECT_GT(counts[93], counts[96]);
}

TEST_F(TapItemManagerTest, TornadoIdsCarryThePlayerAndASerialThatWrapsToOne) {
    EXPECT_EQ(items->NumberTatsumakiId(1), 65537);
    EXPECT_EQ(items->NumberTatsumakiId(1), 2 * 65536 + 1);
    // Two serials are used already, and these 65532 bring the count to 65534, so the next id
    // carries the last serial, 65535.
    for (int i = 0; i < 65532; ++i)
        items->NumberTatsumakiId(1);
    // The serial fills the upper 16 bits and the player the lower: 0xFFFF and 4. The top bit makes
    // the signed id negative, hence the cast before comparing.
    EXPECT_EQ(static_cast<std::uint32_t>(items->NumberTatsumakiId(4)), 0xFFFF0004u);
    // Serial 0 is skipped: 1 * 65536 + 2 = 65538. The serial is shared by all players, as player
    // 2's first id follows player 4's.
    EXPECT_EQ(items->NumberTatsumakiId(2), 65538);
}

TEST_F(TapItemManagerTest, ASecondRegistrationAndAnUpdateByAnotherOwnerAreIgnored) {
    StillTornado first;
    first.id = 65537;
    first.position = {1.0f, 2.0f, 0.0f};
    items->RegisterTatsumaki(first, 0);
    // Ten steps take the clock from 600 to 590, so a second registration that restarted it would
    // be noticed.
    Steps(10);
    StillTornado second;
    second.id = 65537;
    second.position = {5.0f, 5.0f, 0.0f};
    items->RegisterTatsumaki(second, 0);
    // This pointer is kept through the updates below, and its position follows them without
    // another lookup.
    const IEnemyTatsumakiInfo* info = items->GetTatsumakiInfo(65537);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Position(), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfoOf(65537)->LeftTime, 590.0f);
    second.owner = 2;
    // The id matches but the owner does not, so the position must stay where the first
    // registration put it.
    items->UpdateTatsumakiParam(second, 0);
    EXPECT_EQ(info->Position(), Vector3(1.0f, 2.0f, 0.0f));
    first.position = {3.0f, 0.0f, 0.0f};
    items->GetTatsumakiInfoOf(65537)->SetFlame();
    // The update comes from the owner this time and moves the tornado. The flame set just before
    // must survive it, and the clock shows a full 600 again.
    items->UpdateTatsumakiParam(first, 0);
    EXPECT_EQ(info->Position(), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfoOf(65537)->LeftTime, 600.0f);
    EXPECT_TRUE(items->GetTatsumakiInfoOf(65537)->IsFlame);
    EXPECT_EQ(items->GetTatsumakiInfo(131073), nullptr);
}

TEST_F(TapItemManagerTest, TheClocksRunOnTheActionDeltaAndStopAtZero) {
    StillTornado tornado;
    tornado.id = 65537;
    tornado.life = 12.0f;
    items->RegisterTatsumaki(tornado, 0);
    // Steps still run during the pause, but the action delta is zero, so the clock keeps its 12.
    game->requestActionPause = true;
    Steps(5);
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfoOf(65537)->LeftTime, 12.0f) << "paused";
    game->requestActionPause = false;
    Steps(5);
    const float running = items->GetTatsumakiInfoOf(65537)->LeftTime;
    EXPECT_LT(running, 12.0f);
    // With the five before, 25 frames have now run on a life of 12. The clock stops at exactly 0
    // and does not turn negative, and 0 counts as finished.
    Steps(20);
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfoOf(65537)->LeftTime, 0.0f);
    EXPECT_TRUE(items->GetTatsumakiInfo(65537)->IsFinished());
}

TEST_F(TapItemManagerTest, AReplayNinetyFramesLateOfASixHundredFrameTornadoStartsAt510) {
    JoinRoom(101500);
    StillTornado replayed;
    replayed.id = 131074;
    replayed.owner = 2;
    replayed.local = false;
    items->RegisterTatsumaki(replayed, 100000);
    // The room clock is 1500 ms past the stamp, which is 90 frames at 60 per second: 600 - 90 =
    // 510.
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfoOf(131074)->LeftTime, 510.0f);
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfo(131074)->GetInhalePower(*AddEnemy({30.0f, 30.0f, 0.0f})), 0.5f);
}

TEST_F(TapItemManagerTest, AReplayStampedAheadOfThisDevicesClockLivesNoLongerThanItsTornado) {
    JoinRoom(100000);
    StillTornado replayed;
    replayed.id = 131074;
    replayed.owner = 2;
    replayed.local = false;
    items->RegisterTatsumaki(replayed, 101500);
    // The stamp lies 1500 ms in the future, so plain subtraction would add 90 frames and give 690;
    // a negative delay must count as none.
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfoOf(131074)->LeftTime, 600.0f);
}

TEST_F(TapItemManagerTest, FireStampsWaitOnlyInNetworkPlayAndLeaveInPairs) {
    items->SetTatsumakiFlameTimestamp(65537, 1000);
    // Outside a room nothing is queued, and an empty queue is reported as no value instead of an
    // empty list.
    EXPECT_EQ(items->PullOutTatsumakiFlameTimestampDictionary(), std::nullopt);
    JoinRoom(5000);
    items->SetTatsumakiFlameTimestamp(65537, 1000);
    items->SetTatsumakiFlameTimestamp(131073, 2000);
    // The pairs are flattened into one list, id then stamp, which is the form the receiving side
    // takes in the next test.
    EXPECT_EQ(items->PullOutTatsumakiFlameTimestampDictionary(),
              (std::vector<std::int32_t>{65537, 1000, 131073, 2000}));
    // The first pull has emptied the queue, so no stamp is sent twice.
    EXPECT_EQ(items->PullOutTatsumakiFlameTimestampDictionary(), std::nullopt);
}

// Pairs (A, tA, B, tB) with A unknown here: B still burns, its life counted from tB; a tornado
// already burning keeps its clock.
TEST_F(TapItemManagerTest, ReceivedStampsSkipAnUnknownOrBurningTornadoAndApplyTheRest) {
    JoinRoom(10000);
    StillTornado b;
    b.id = 131073;
    items->RegisterTatsumaki(b, 0);
    StillTornado c;
    c.id = 196609;
    items->RegisterTatsumaki(c, 0);
    items->GetTatsumakiInfoOf(196609)->SetFlame();
    // The unknown id comes first, so the reader must skip its stamp with it and go on; stopping
    // there, or skipping one number, would leave the second tornado unlit.
    items->ReflectTatsumakiFleameTimestamp({65537, 9000, 131073, 9000, 196609, 9000});
    EXPECT_TRUE(items->GetTatsumakiInfoOf(131073)->IsFlame);
    // The stamp is 1000 ms old, which is 60 frames, so the burning life starts at 540 instead of
    // 600.
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfoOf(131073)->LeftTime, 600.0f - 60.0f);
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfoOf(196609)->LeftTime, 600.0f);
    EXPECT_EQ(items->GetTatsumakiInfo(65537), nullptr);
}

TEST_F(TapItemManagerTest, AFinishedProvidersInfoStaysAndPullsNothing) {
    {
        StillTornado gone;
        gone.id = 65537;
        // The provider is destroyed at the closing brace, while the manager still holds the entry
        // registered for it.
        items->RegisterTatsumaki(gone, 0);
    }
    EnemyObject* enemy = AddEnemy({30.0f, 30.0f, 0.0f});
    ASSERT_NE(items->GetTatsumakiInfo(65537), nullptr);
    // A living provider of this type gave 0.5 in the replay test above; once it is gone the entry
    // must answer 0 on its own.
    EXPECT_FLOAT_EQ(items->GetTatsumakiInfo(65537)->GetInhalePower(*enemy), 0.0f);
}

TEST_F(TapItemManagerTest, ACastOfAPlayerThatIsNotHereIsSkippedWithOneWarning) {
    testsupport::LogCapture log;
    RPCSkillNetworkObject record;
    record.PlayerId = 9;
    record.SkillKind = static_cast<std::uint8_t>(SkillKind::TapItemBomb);
    // Both records name the same absent player, and together they may produce just one warning.
    items->ReflectRPCItemSkill({record, record});
    int warnings = 0;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
        warnings += entry.message.find("player 9 names no player") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

class TapItemLotteryRefusalTest : public TapTest {
  protected:
    void SetUp() override {
        // The capture is made before the base set-up runs, because the refusal may be logged in
        // there; it is a member so that the test can still read it afterwards.
        log = std::make_unique<testsupport::LogCapture>(
            std::vector<std::string>{"master_tap_item_lotteries row 91"});
        TapTest::SetUp();
    }
    std::string Patch() const override {
        return "INSERT INTO master_tap_item_lotteries (id, enable, generation, tap_item_lottery_id, rate, "
               "tap_item_id, tap_item_num, min_coin, max_coin) VALUES (91, 1, 'g1', 9, 1, 120, 1, 0, 0);";
    }
    // The manager never becomes stable with this row, so the base set-up must not insist on it.
    bool ExpectStable() const override { return false; }
    std::unique_ptr<testsupport::LogCapture> log;
};

TEST_F(TapItemLotteryRefusalTest, ALotteryRowOfAnItemWithoutARowStopsTheSetUpNamingTheRow) {
    // Five more steps give the manager the chance to go on or to log again; it must do neither, so
    // the status stays and the error count is still 1.
    Steps(5);
    EXPECT_EQ(items->GetStatus(), TapItemManager::Status::WaitMasterData);
    EXPECT_EQ(log->OfType(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "names tap item 120"));
}

}  // namespace
}  // namespace taptest
