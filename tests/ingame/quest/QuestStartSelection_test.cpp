// The deck, stage and auto-play condition of a logged-in start; the guests' achievement copies.
#include <gtest/gtest.h>

#include <memory>

#include "QuestFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "ingame/quest/QuestStartSelection.h"
#include "masterdata/tables/QuestTables.h"
#include "multiplayer/gateway/KorvoPhotonCustomProperty.h"
#include "support/LogCapture.h"
#include "support/TestRoom.h"

namespace questtest {
namespace {

// Sets just the id and the two columns that the auto-play cases vary; the id equals the one
// Stage() uses, so row and stage belong together.
KorvoMasterData::MasterQuest QuestRow(int type, int autoRequireForce) {
    KorvoMasterData::MasterQuest quest;
    quest.id = 10002;
    quest.quest_type = type;
    quest.auto_require_force = autoRequireForce;
    return quest;
}

KorvoFunctionApp::StageData Stage(int clearCount) {
    KorvoFunctionApp::StageData stage;
    stage.stageId = 10002;
    stage.clearCount = clearCount;
    return stage;
}

// One row of the table test: name labels a failure, available is the expected outcome, and the
// rest are inputs.
struct AutoPlayCase {
    const char* name;
    int questType;
    int autoRequireForce;
    int clearCount;
    int battlePower;
    bool available;
};

constexpr int kNormal = 1;
constexpr int kDamageRanking = 6;

// The last row passes, and each row above it fails for one reason while its other inputs would
// pass. The bound is inclusive: with a required force of 100, a battle power of 99 is refused and
// 100 is accepted.
const AutoPlayCase kAutoPlayCases[] = {
    {"never cleared", kNormal, 100, 0, 500, false},   {"damage ranking", kDamageRanking, 100, 3, 500, false},
    {"no required force", kNormal, 0, 3, 500, false}, {"too weak", kNormal, 100, 3, 99, false},
    {"strong enough", kNormal, 100, 3, 100, true},
};

TEST_F(QuestTest, TheAutoPlayTable) {
    for (const AutoPlayCase& test : kAutoPlayCases) {
        SCOPED_TRACE(test.name);
        const KorvoMasterData::MasterQuest quest = QuestRow(test.questType, test.autoRequireForce);
        const GameManager::AutoPlayingCondition condition =
            GetAutoPlayingCondition(test.battlePower, Stage(test.clearCount), &quest, false);
        EXPECT_EQ(condition.available, test.available);
        // The requirement is checked on refused rows too, so the condition must carry it even when
        // auto-play is unavailable. A required force of 0 means there is no setting at all.
        EXPECT_EQ(condition.requiredBattlePower, test.autoRequireForce);
        EXPECT_EQ(condition.HasBattlePowerSetting(), test.autoRequireForce > 0);
    }
}

TEST_F(QuestTest, ASavedNpcControlMakesAutoPlayActiveOnlyWhenAvailable) {
    GameManager::AutoPlayingCondition condition;
    condition.available = true;
    // Availability alone isn't enough: this needs a state in which no NPC control has been saved
    // yet. The save below is a static call, so it isn't tied to this condition object.
    EXPECT_FALSE(condition.IsAutoPlayActive());
    GameManager::AutoPlayingCondition::SavePreviousControl(
        GameManager::AutoPlayingCondition::ControlType::NPC);
    EXPECT_TRUE(condition.IsAutoPlayActive());
    EXPECT_TRUE(condition.IsPreviousControlNpc());
    // With NPC still the last control saved, losing availability must make the condition report
    // User.
    condition.available = false;
    EXPECT_FALSE(condition.IsAutoPlayActive());
    EXPECT_EQ(condition.PreviousControl(), GameManager::AutoPlayingCondition::ControlType::User);
}

TEST_F(QuestTest, AStageWithoutAQuestRowOrADeckNumberNotInTheListIsRefusedNamingIt) {
    // The inner catch checks the text and rethrows; without the rethrow, EXPECT_THROW would see no
    // exception and fail.
    EXPECT_THROW(
        {
            try {
                GetAutoPlayingCondition(100, Stage(1), nullptr, false);
            } catch (const QuestStartRefusal& refusal) {
                EXPECT_NE(std::string(refusal.what()).find("stage 10002"), std::string::npos);
                throw;
            }
        },
        QuestStartRefusal);
    const std::shared_ptr<PlayerDataManager> player = PlayerDataManager::Instance();
    // The list holds a single deck, numbered 1, so a request for deck 3 has no match.
    player->DeckList = std::vector<KorvoFunctionApp::ResDeckData>(1);
    player->DeckList->front().deckNumber = 1;
    KorvoFunctionApp::QuestStartData start;
    start.deckNumber = 3;
    start.stage = std::make_shared<KorvoFunctionApp::StageData>(Stage(0));
    try {
        GetDeckResAndStageData(*player, &start);
        // Reached only if the lookup returns normally, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "deck 3 was found";
    } catch (const QuestStartRefusal& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("deck number 3"), std::string::npos);
    }
    // Only the deck number changes, which shows that the refusal above came from the number and
    // not from the stage or the list.
    start.deckNumber = 1;
    EXPECT_EQ(GetDeckResAndStageData(*player, &start).deck.deckNumber, 1);
    // The list belongs to the shared player instance, so it is dropped here and not left for later
    // users of that instance.
    player->DeckList.reset();
}

// A logged-in start whose selection is refused fails through the critical path, naming it.
TEST_F(QuestTest, ARefusedSelectionFailsTheStartThroughTheCriticalPath) {
    struct Case {
        int deckNumber, stageId;
        const char* named;
    };
    // Each case has one bad value: deck 3 with stage 90001, then deck 1 with stage 99999.
    for (const Case& c : {Case{3, 90001, "deck number 3"}, Case{1, 99999, "stage 99999"}}) {
        SCOPED_TRACE(c.named);
        testsupport::LogCapture log({c.named});
        // The recorder's messages are shared between rounds; clearing them lets the count of one
        // below cover this start alone.
        CriticalRecorder::Messages().clear();
        RecordLoggedInQuestStart(c.stageId, c.deckNumber);
        // The room names quest 90001 in both rounds, so the 99999 expected in the second message
        // has to come from the recorded start.
        WriteSoloRoom(90001, 7);
        BuildIngameScene();
        EXPECT_TRUE(StepUntil([this] { return Manager() && Manager()->IsStartFailed(); }, 60));
        ASSERT_EQ(CriticalRecorder::Messages().size(), 1u);
        EXPECT_NE(CriticalRecorder::Messages()[0].find(c.named), std::string::npos)
            << CriticalRecorder::Messages()[0];
        EXPECT_FALSE(Manager()->IsRunning());
        // Scene, start record and player data are all dropped so the second case doesn't inherit
        // the first one's state.
        DestroyIngameScene();
        QuestStartRecord::Current().reset();
        PlayerDataManager::Destroy();
    }
}

TEST_F(QuestTest, AGuestReadsTheHostsAchievementArraysFromTheRoom) {
    const auto room = std::make_shared<roomtest::TestRoom>();
    photon_->SetRoomService(room->Join(7));
    AchievementSystem system;
    system.Initialize();
    EXPECT_FALSE(system.GetSyncAggregateItemCountListForGuset());
    EXPECT_FALSE(system.GetSyncEnemyDestroyCountByEnemyRaceListForGuest());
    using RoomKey = KorvoPhotonCustomProperty::Room::Key;
    // The array is read as pairs of race and count. Race 5 appears twice, with counts 1 and 4, and
    // the first pair wins: the result is the single entry 5 to 1.
    room->RoomProperties()[RoomKey::GetKey(RoomKey::Kind::AchievementData_EnemyDestroyCountByEnemyRace)] =
        std::vector<std::int32_t>{5, 1, 5, 4};
    room->RoomProperties()[RoomKey::GetKey(RoomKey::Kind::AchievementDatas)] =
        std::vector<std::int32_t>{0, 1, 2, 3};
    const auto races = system.GetSyncEnemyDestroyCountByEnemyRaceListForGuest();
    ASSERT_TRUE(races);
    EXPECT_EQ(*races, (IAchievementCollector::RaceCounts{{static_cast<EnemyDefs::EnemyRace>(5), 1}}));
    EXPECT_EQ(system.GetSyncAggregateItemCountListForGuset(), (std::vector<int>{0, 1, 2, 3}));
    // The same system now acts as host. Its one middle boss defeat gives 0, 1, 0, 0, and the zeros
    // in the last two places show that the earlier 2 and 3 were replaced, not merged.
    system.Notify_Defeated_Boss(EnemyDefs::Category::MiddleBoss);
    system.SyncAggregateItemCountListByHost();
    Step();
    EXPECT_EQ(system.GetSyncAggregateItemCountListForGuset(), (std::vector<int>{0, 1, 0, 0}));
}

// A host array of the wrong shape is ignored however often the guest asks, with one warning each.
TEST_F(QuestTest, AGuestIgnoresAnInvalidHostArrayWithOneWarning) {
    const auto room = std::make_shared<roomtest::TestRoom>();
    photon_->SetRoomService(room->Join(7));
    using RoomKey = KorvoPhotonCustomProperty::Room::Key;
    // The length is as valid as in the test above, but the second pair starts with 110. The whole
    // array is refused, including the good pair 5, 1.
    room->RoomProperties()[RoomKey::GetKey(RoomKey::Kind::AchievementData_EnemyDestroyCountByEnemyRace)] =
        std::vector<std::int32_t>{5, 1, 110, 4};
    // Three values, where the accepted array has four.
    room->RoomProperties()[RoomKey::GetKey(RoomKey::Kind::AchievementDatas)] =
        std::vector<std::int32_t>{0, 1, 2};
    AchievementSystem system;
    system.Initialize();
    const testsupport::LogCapture log;
    // Three rounds over two arrays make six refused reads, yet only two warnings may result.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(system.GetSyncAggregateItemCountListForGuset());
        EXPECT_FALSE(system.GetSyncEnemyDestroyCountByEnemyRaceListForGuest());
    }
    const std::vector<testsupport::LogEntry> warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    // The order follows the loop, which reads the item counts first. The closing quote in the
    // search text keeps "acv" from matching "acv2".
    EXPECT_NE(warnings[0].message.find("\"acv\""), std::string::npos) << warnings[0].message;
    EXPECT_NE(warnings[1].message.find("\"acv2\""), std::string::npos) << warnings[1].message;
}

}  // namespace
}  // namespace questtest
