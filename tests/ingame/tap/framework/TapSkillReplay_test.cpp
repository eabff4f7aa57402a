// The tap skills between the devices of a room on the real parts: a cast, its cut-in and its forced
// hate leave through the remote-call manager's pools as the caster's device sends them, and come
// back through the same pools as the other device receives them (sender actor 2). A replayed cast
// builds the process of its kind from the record, plays the caster's voice and spends nothing; a
// malformed or lying batch is refused whole with one warning naming call, sender and field.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "MovesFixture.h"
#include "SkillTestAudio.h"
#include "ingame/quest/RPCBattleEvents.h"
#include "ingame/quest/RPCManager.h"
#include "ingame/tap/framework/TapSkillPeerRecords.h"
#include "ingame/tap/skills/HealingFollowBarrier/TapSkillHealingFollowBarrier.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/gateway/NetworkView.h"
#include "multiplayer/transport/RoomWire.h"
#include "support/LogCapture.h"

namespace {

using KorvoRoomWire::RoomValue;
using movestest::SkillKind;
using movestest::Vector3;

// The room's clock and the stamp of an on-time record. Tests subtract from it for a late record
// and add to it for one ahead of the clock.
constexpr std::int32_t kServerTime = 100000;
// The codes tell record types apart on the wire: an array of records 73 handed to the cast call is
// refused, as is one of 71 handed to the cut-in call.
constexpr std::uint8_t kTapSkillCode = 71;
constexpr std::uint8_t kCutInCode = 73;
constexpr int kSender = 2;

class TapSkillReplayTest : public movestest::MovesTest {
  protected:
    // The base builds the managers that the battle events are made from, so it runs first, and a
    // fatal failure there stops the rest. Each voice a replay can play is registered up front, so
    // the tests can count its playing sounds.
    void SetUp() override {
        MovesTest::SetUp();
        if (HasFatalFailure()) return;
        JoinRoom(kServerTime);
        events.emplace(ManagerHolder());
        audio.emplace();
        for (const TapSkillTable::Entry& entry : TapSkillTable::Default().Entries())
            if (entry.replay && entry.replay->voice != Voice::None) audio->Register(entry.replay->voice);
    }
    // The battle events work on the fixture's managers and so go before the base tears those down.
    // The test audio goes last, after the base is done.
    void TearDown() override {
        events.reset();
        MovesTest::TearDown();
        audio.reset();
    }

    using Voice = KorvoAudioDefinition::InGameCharacterVoice::Kind;

    // Builds a record that is on time by the room's clock. SubPosition is offset from Position, so
    // a mix-up of the two would show in a comparison.
    static RPCTapSkillNetworkObject CastRecord(SkillKind kind, Vector3 position, int playerId = 1) {
        RPCTapSkillNetworkObject record;
        record.PlayerId = static_cast<std::uint8_t>(playerId);
        record.StartTimeStamp = kServerTime;
        record.TapSkillKind = static_cast<std::uint16_t>(kind);
        record.Direction = 30.0f;
        record.Position = position;
        record.SubPosition = position + Vector3(2.0f, 1.0f, 0.0f);
        return record;
    }
    static RoomValue Casts(const std::vector<RPCTapSkillNetworkObject>& records) {
        return KorvoRoomWire::EncodeRecordArray(kTapSkillCode, records);
    }
    // A call with nothing to send yields no batch at all, which counts as 0 records here.
    static std::size_t RecordCount(const std::optional<RoomValue>& batch, std::uint8_t code) {
        return batch ? KorvoRoomWire::RecordArrayParts(*batch, code).size() : 0;
    }
    // The processes made since `before` was taken, in the order of their objects.
    static std::vector<TapSkillProcessBase*> NewProcesses(const std::vector<TapSkillProcessBase*>& before) {
        // The set serves only for the lookup; walking the current list keeps its order, which the
        // array-order test and the single-process checks rely on.
        const std::set<TapSkillProcessBase*> old(before.begin(), before.end());
        std::vector<TapSkillProcessBase*> made;
        for (TapSkillProcessBase* process : TapSkillProcesses())
            if (!old.contains(process)) made.push_back(process);
        return made;
    }
    // Every tap skill of this device has ended.
    bool AllEnded() {
        return StepUntil(
            [&] {
                // All three must hold: no skill object in play, no process counted on player 1,
                // and no process object left. Otherwise leftovers of one cast would mix with the
                // next one's checks.
                return InPlay().empty() && PlayerOf(1)->activeTapSkillProcessCount == 0 &&
                       TapSkillProcesses().empty();
            },
            1500);
    }
    static int Warnings(const testsupport::LogCapture& log, const std::string& fragment) {
        int count = 0;
        for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
            if (entry.message.find(fragment) != std::string::npos) ++count;
        return count;
    }

    // Optional, so that SetUp and TearDown decide when each is built and destroyed relative to the
    // base fixture.
    std::optional<RPCBattleEvents> events;
    std::optional<skillprocesstest::SkillTestAudio> audio;
};

// Each kind passes through two halves: a real cast by player 1 that fills the pools, then the
// pulled batch fed back as if actor 2 had sent it.
TEST_F(TapSkillReplayTest, EveryKindsCastTravelsAsOneRecordAndReplaysAsOneProcessOfItsClass) {
    Player& caster = *PlayerOf(1);
    for (const TapSkillTable::Entry& entry : TapSkillTable::Default().Entries()) {
        SCOPED_TRACE(std::string(entry.className));
        ASSERT_TRUE(entry.replay.has_value());
        caster.masterTapSkill = tapSkills->FindTapSkillData(static_cast<int>(entry.kind));
        ASSERT_NE(caster.masterTapSkill, nullptr);
        // The stock is filled anew for each kind, since a cast spends from it.
        ASSERT_NO_FATAL_FAILURE(FillStock(*caster.GetTapSkillChargeStocker()));
        caster.OnTapSkillButton(false);
        caster.SetTapSkillAngle(45.0f);
        ASSERT_TRUE(StepUntil([&] { return !caster.IsTapSkillStarting(); }, 70));

        // Pulling out empties the pool, so a second pull of the same call has no batch.
        const std::optional<RoomValue> batch = events->PullOut(RPCCall::TapSkillInfo);
        ASSERT_EQ(RecordCount(batch, kTapSkillCode), 1u) << "one cast, one record";
        // The cut-in is drained here too, so that the empty cut-in pool checked later speaks for
        // the replay alone.
        EXPECT_EQ(RecordCount(events->PullOut(RPCCall::TapSkillCutInInfo), kCutInCode), 1u);
        EXPECT_FALSE(events->PullOut(RPCCall::TapSkillInfo)) << "drained";
        const auto record =
            RPCTapSkillNetworkObject::Deserialize(KorvoRoomWire::RecordArrayParts(*batch, kTapSkillCode)[0]);

        // Set after the local cast, so the value reaches the process only if the replay reads the
        // caster's power at that moment. Healing kinds take the 321, the others get 0.
        caster.CalculatedAttackPower = 321.0f;
        const int stock = caster.GetTapSkillChargeStocker()->CurrentStock();
        const int queuedCutIns = tapSkills->QueuedCutIns();
        // The local cast may still be heard, so the replay is measured as one more playing sound
        // and not as a total of one.
        const int voices = entry.replay->voice == Voice::None ? 0 : audio->PlayingSounds(entry.replay->voice);
        // The local cast's own process may still run; the snapshot separates it from the one the
        // replay makes.
        const std::vector<TapSkillProcessBase*> before = TapSkillProcesses();
        events->Reflect(RPCCall::TapSkillInfo, *batch, kSender);

        const std::vector<TapSkillProcessBase*> made = NewProcesses(before);
        ASSERT_EQ(made.size(), 1u);
        const TapSkillProcessBase& process = *made.front();
        EXPECT_EQ(process.gameObject()->name(), entry.className);
        EXPECT_EQ(process.InitialPosition(), record.Position);
        EXPECT_FLOAT_EQ(process.Angle(), record.Direction);
        EXPECT_EQ(process.StartTimeStamp(), record.StartTimeStamp);
        // Only kinds whose record form carries a sign position take SubPosition over. For the
        // others the process keeps zero, although the record has the field.
        const bool signed_ = entry.record == TapSkillTable::RecordForm::CentreAngleAndSignPosition;
        EXPECT_EQ(process.SignPosition(), signed_ ? record.SubPosition : Vector3::zero);
        const bool heal = entry.replay->power == TapSkillTable::ReplayPower::CasterAttackPower;
        EXPECT_FLOAT_EQ(process.PlayerAttackPower(), heal ? 321.0f : 0.0f);
        EXPECT_FLOAT_EQ(process.PlayerShieldDamageRate(), 0.0f);
        if (entry.replay->voice != Voice::None) {
            EXPECT_EQ(audio->PlayingSounds(entry.replay->voice), voices + 1) << "the caster's voice once";
        }
        EXPECT_EQ(caster.GetTapSkillChargeStocker()->CurrentStock(), stock) << "no stock spent";
        EXPECT_EQ(tapSkills->QueuedCutIns(), queuedCutIns) << "no cut-in of its own";
        // One frame passes before the pools are checked, so a registration made by the running
        // process would be caught as well as one made on arrival.
        Step();
        EXPECT_TRUE(tapSkills->TapSkillRPCPool().empty()) << "nothing registered for sending";
        EXPECT_TRUE(tapSkills->TapSkillCutInRPCPool().empty());
        // A hard stop, because the next kind must start with no process of this one left.
        ASSERT_TRUE(AllEnded());
    }
    // Each table entry was replayed once in the loop, so the sender's count equals the size of the
    // table.
    const int kinds = static_cast<int>(TapSkillTable::Default().Entries().size());
    EXPECT_EQ(tapSkills->ReplaysByActor().at(kSender).casts, kinds);
}

TEST_F(TapSkillReplayTest, TwoRecordsBuildTwoProcessesInArrayOrderAndAKindOutsideTheTableNothing) {
    testsupport::LogCapture log;
    const Vector3 first = Center() + Vector3(1.0f, 0.0f, 0.0f);
    const Vector3 second = Center() + Vector3(-1.0f, 0.0f, 0.0f);
    // The unknown kind stands between two known ones, which shows that it neither stops the
    // records behind it nor makes the batch malformed.
    const std::vector<RPCTapSkillNetworkObject> records = {CastRecord(SkillKind::TapSkillShout, first),
                                                           CastRecord(static_cast<SkillKind>(148), first),
                                                           CastRecord(SkillKind::TapSkillLaser, second)};
    // The two voices are summed before and after, so the check needs only the total to rise by
    // two, one for each process built.
    const int voices =
        audio->PlayingSounds(Voice::TapSkill_Gavro) + audio->PlayingSounds(Voice::TapSkill_Elsk);
    events->Reflect(RPCCall::TapSkillInfo, Casts(records), kSender);
    const std::vector<TapSkillProcessBase*> made = TapSkillProcesses();
    ASSERT_EQ(made.size(), 2u) << "kind 148 builds nothing";
    EXPECT_EQ(made[0]->gameObject()->name(), "TapSkillShoutProcess");
    EXPECT_EQ(made[0]->InitialPosition(), first);
    EXPECT_EQ(made[1]->gameObject()->name(), "TapSkillLaserProcess");
    EXPECT_EQ(made[1]->InitialPosition(), second);
    EXPECT_EQ(audio->PlayingSounds(Voice::TapSkill_Gavro) + audio->PlayingSounds(Voice::TapSkill_Elsk),
              voices + 2);
    // The count covers the processes built and not the records received: three arrived, two count.
    EXPECT_EQ(tapSkills->ReplaysByActor().at(kSender).casts, 2);
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty()) << "an unknown kind is skipped silently";
    ASSERT_TRUE(AllEnded());
}

TEST_F(TapSkillReplayTest, AReplayedHealOfAPlayerNotOnThisDeviceIsSkippedWithOneWarning) {
    testsupport::LogCapture log;
    // Both records name player 3, who is absent here. The heal needs that player's attack power
    // and is dropped, while the shout runs without it, so one skipped record does not take the
    // rest of the batch along.
    events->Reflect(RPCCall::TapSkillInfo,
                    Casts({CastRecord(SkillKind::TapSkillHealCircle, Center(), 3),
                           CastRecord(SkillKind::TapSkillShout, Center(), 3)}),
                    kSender);
    EXPECT_EQ(Warnings(log, "The replayed TapSkillHealCircle of player 3 is skipped: no such player here"),
              1);
    ASSERT_EQ(TapSkillProcesses().size(), 1u) << "the damaging kind needs no attack power";
    EXPECT_EQ(TapSkillProcesses().front()->gameObject()->name(), "TapSkillShoutProcess");
    ASSERT_TRUE(AllEnded());
}

// The healing follow barrier lives its row's frames less what the record is late; a record stamped
// ahead of this device's clock lives no longer than one on time.
TEST_F(TapSkillReplayTest, ALateRecordShortensTheBarrierAndOneAheadDoesNotLengthenIt) {
    // Replays one barrier with the given stamp and counts the steps until it is gone. The steps
    // before the barrier appears are counted too, but they are the same in each run, so only
    // differences between runs are meaningful.
    const auto lifeOf = [&](std::int32_t stamp) {
        RPCTapSkillNetworkObject record = CastRecord(SkillKind::TapSkillHealingFollowBarrier, Center());
        record.StartTimeStamp = stamp;
        events->Reflect(RPCCall::TapSkillInfo, Casts({record}), kSender);
        int frames = 0;
        std::optional<engine::ObjectRef<TapSkillHealingFollowBarrier>> lent;
        for (; frames < 2000; ++frames) {
            Step();
            // The first active barrier is taken as the replayed one, which holds because the
            // previous run waited until nothing was left in play.
            if (!lent) {
                const auto barriers = Active<TapSkillHealingFollowBarrier>();
                if (!barriers.empty()) lent.emplace(barriers.front());
                continue;
            }
            // A barrier may end by being destroyed, which empties the reference, or by being
            // released, so both are checked.
            if (!lent->Get() || lent->Get()->IsReleased()) break;
        }
        // Without this check a barrier that never appeared would pass as a life of 2000 frames.
        EXPECT_TRUE(lent.has_value());
        EXPECT_TRUE(AllEnded());
        return frames;
    };
    const int onTime = lifeOf(kServerTime);
    const int late = lifeOf(kServerTime - 500);
    const int ahead = lifeOf(kServerTime + 500);
    // The life must be well above the 30 frames taken off below, or the late barrier might end
    // early for lack of frames and the difference would say nothing.
    EXPECT_GT(onTime, 60);
    EXPECT_NEAR(onTime - late, 30, 1) << "500 ms are 30 frames";
    // A stamp 500 ms ahead counts as a delay of zero; taken as a negative delay it would add 30
    // frames.
    EXPECT_EQ(ahead, onTime);
}

TEST_F(TapSkillReplayTest, TwoCastsInOneFrameShowTwoCutInsOneAfterTheOtherAndNoneIsSentAgain) {
    tapSkills->StartTapSkillCutIn(1);
    tapSkills->StartTapSkillCutIn(2);
    // The batch is pulled at once and kept, while the two local cut-ins still have to play out on
    // this device.
    const std::optional<RoomValue> batch = events->PullOut(RPCCall::TapSkillCutInInfo);
    ASSERT_EQ(RecordCount(batch, kCutInCode), 2u);
    // The local cut-ins must be over first, or they would add to the queue length and to the
    // sequence recorded after the replay.
    ASSERT_TRUE(StepUntil(
        [&] { return tapSkills->QueuedCutIns() == 0 && tapSkills->ShowingCutInPlayerId() == 0; }, 1200));

    events->Reflect(RPCCall::TapSkillCutInInfo, *batch, kSender);
    EXPECT_EQ(tapSkills->QueuedCutIns(), 2);
    EXPECT_FALSE(events->PullOut(RPCCall::TapSkillCutInInfo)) << "a received cut-in never re-sends";
    std::vector<int> shown;
    // Records only changes of the display: a player when one appears, and a 0 when it clears after
    // a player. Leading empty frames are not recorded. If the second cut-in replaced the first
    // without a gap, the list would begin 1, 2 instead of 1, 0, 2.
    for (int frame = 0; frame < 1200 && shown.size() < 3; ++frame) {
        Step();
        const int now = tapSkills->ShowingCutInPlayerId();
        if (now != 0 && (shown.empty() || shown.back() != now)) shown.push_back(now);
        if (now == 0 && !shown.empty() && shown.back() != 0) shown.push_back(0);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 2})) << "one after the other, never together";
    EXPECT_EQ(tapSkills->ReplaysByActor().at(kSender).cutIns, 2);
}

TEST_F(TapSkillReplayTest, TheForcedHateExampleDecodesToItsThreeEntriesInOrder) {
    // 65538 is 1 * 65536 + 2, so player 1 on map 2. 196615 is 3 * 65536 + 7, spawner 3 and enemy
    // 7, and 196616 is enemy 8 of the same spawner. After the separator 0 the same player and map
    // come with stamp 6000, and the 4 is spawner 0, enemy 4.
    const std::vector<std::int32_t> example = {65538, 5000, 300, 196615, 196616, 0, 65538, 6000, 300, 4};
    const auto entries = TapSkillManager::DeserializeForceHateInfoList(example);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 3u);
    const int stamps[] = {5000, 5000, 6000};
    // Spawner 0 is valid as long as the enemy is not 0 too; only the pair of zeros collides with
    // the separator.
    const int spawners[] = {3, 3, 0};
    const int enemiesOf[] = {7, 8, 4};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((*entries)[i].MapId, 2);
        EXPECT_EQ((*entries)[i].PlayerId, 1);
        EXPECT_EQ((*entries)[i].Timestamp, stamps[i]);
        EXPECT_EQ((*entries)[i].EffectFrame, 300);
        EXPECT_EQ((*entries)[i].SpawnerId, spawners[i]);
        EXPECT_EQ((*entries)[i].EnemyId, enemiesOf[i]);
    }
    // A null pointer means that no field was found malformed; for a bad list the check names the
    // field.
    EXPECT_EQ(TapSkillPeerRecords::MalformedForceHateField(example), nullptr);
}

// One forced-hate entry sent for an enemy, and whether it changes the enemy here.
struct ForceHateCase {
    const char* name;
    // Added to the current map's id, so 0 means this map and 1 another one.
    int mapOffset;
    bool dead;
    // Added to the enemy's id (another enemy, not on the map).
    int enemyOffset;
    // Frames of the taunt, counted from the stamp 500 ms (30 frames) before this device's clock.
    int frames;
    // Whether the enemy must take the taunt; if not, its hated player and timer must stay as they
    // were.
    bool applies;
};

class TapSkillForceHateTest : public TapSkillReplayTest,
                              public ::testing::WithParamInterface<ForceHateCase> {};

TEST_P(TapSkillForceHateTest, AnEntryChangesOnlyALiveStableEnemyOfTheCurrentMapWithFramesLeft) {
    const ForceHateCase& c = GetParam();
    EnemyObject* enemy = AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_NE(enemy, nullptr);
    // The enemy has to be stable before the entry arrives, so that a refusal comes from the case's
    // own condition and not from an enemy that is still starting.
    ASSERT_TRUE(StepUntil([&] { return enemy->GetIsStable(); }, 60));
    if (c.dead) enemy->isDead = true;
    const int hateBefore = enemy->HatePlayerId();
    const float timerBefore = enemy->HateTimer();
    TapSkillManager::ForceHatePrams entry;
    entry.PlayerId = 2;
    entry.MapId = map->GetMapId() + c.mapOffset;
    // The entry is 500 ms old on arrival, so 30 of its frames have already passed.
    entry.Timestamp = kServerTime - 500;
    entry.EffectFrame = c.frames;
    entry.SpawnerId = static_cast<std::uint8_t>(enemy->GetSpawnerId());
    entry.EnemyId = static_cast<std::uint16_t>(enemy->GetEnemyId() + c.enemyOffset);
    const std::vector<TapSkillManager::ForceHatePrams> list = {entry};
    // The entry goes through the real serializer, so the call carries the same integers a peer
    // would send.
    const auto array = TapSkillManager::SerializeForceHateInfoList(list);
    ASSERT_TRUE(array.has_value());

    events->Reflect(RPCCall::ForceHateInfo, KorvoRoomWire::EncodeValue(PropertyValue{*array}), kSender);
    if (c.applies) {
        EXPECT_EQ(enemy->ForceHatePlayerId(), 2);
        EXPECT_EQ(enemy->HatePlayerId(), 2);
        // The timer gets only the rest of the taunt: 300 frames less the 30 passed leave 270.
        EXPECT_FLOAT_EQ(enemy->HateTimer(), static_cast<float>(c.frames - 30));
    } else {
        EXPECT_EQ(enemy->HatePlayerId(), hateBefore);
        EXPECT_FLOAT_EQ(enemy->HateTimer(), timerBefore);
        // The entry names player 2, so this value would betray a taunt that was applied by
        // mistake.
        EXPECT_NE(enemy->ForceHatePlayerId(), 2);
    }
    EXPECT_TRUE(tapSkills->ForceHateParamsList().empty()) << "nothing registered again";
    EXPECT_FALSE(events->PullOut(RPCCall::ForceHateInfo));
    enemy->isDead = false;
}

// Each refused case differs from "Live" in one condition. "NoFrameLeft" sits on the boundary: 30
// frames less the 30 already passed leave 0, and the entry does nothing.
INSTANTIATE_TEST_SUITE_P(Entries, TapSkillForceHateTest,
                         ::testing::Values(ForceHateCase{"Live", 0, false, 0, 300, true},
                                           ForceHateCase{"AnotherMap", 1, false, 0, 300, false},
                                           ForceHateCase{"Dead", 0, true, 0, 300, false},
                                           ForceHateCase{"NoSuchEnemy", 0, false, 100, 300, false},
                                           ForceHateCase{"NoFrameLeft", 0, false, 0, 30, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapSkillReplayTest, ALocalTauntTravelsAsTheForcedHateListAndIsDrained) {
    // The two taunts differ only in the enemy, 7 and 8, so they share one header and travel as
    // five integers without a separator.
    tapSkills->RegisterForceHateParams(map->GetMapId(), 1, kServerTime, 180, 4, 7);
    tapSkills->RegisterForceHateParams(map->GetMapId(), 1, kServerTime, 180, 4, 8);
    const std::optional<RoomValue> batch = events->PullOut(RPCCall::ForceHateInfo);
    ASSERT_TRUE(batch.has_value());
    const PropertyValue value = KorvoRoomWire::DecodeValue(*batch);
    const auto* array = std::get_if<std::vector<std::int32_t>>(&value);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(*array, (std::vector<std::int32_t>{map->GetMapId() | (1 << 16), kServerTime, 180, (4 << 16) | 7,
                                                 (4 << 16) | 8}));
    // Pulling the batch out empties the list, so the same taunt is not sent twice.
    EXPECT_TRUE(tapSkills->ForceHateParamsList().empty());
    EXPECT_FALSE(events->PullOut(RPCCall::ForceHateInfo));
}

// A batch a lying peer made, and the field its refusal names.
struct RefusalCase {
    const char* name;
    RPCCall call;
    RoomValue argument;
    // A fragment of the expected warning; it ties the refusal to the intended cause and not to
    // some other check.
    const char* field;
};

std::vector<RefusalCase> RefusalCases() {
    // A record that would replay on its own. The broken records are copies with one field changed,
    // so the refusal can come only from that field.
    RPCTapSkillNetworkObject good;
    good.PlayerId = 1;
    good.TapSkillKind = static_cast<std::uint16_t>(SkillKind::TapSkillShout);
    good.StartTimeStamp = kServerTime;
    RPCTapSkillNetworkObject playerFive = good;
    playerFive.PlayerId = 5;
    RPCTapSkillNetworkObject playerZero = good;
    playerZero.PlayerId = 0;
    RPCTapSkillNetworkObject badAngle = good;
    // A float from the wire can hold any bit pattern, so NaN and infinity have to be caught before
    // they reach a position or an angle.
    badAngle.Direction = std::numeric_limits<float>::quiet_NaN();
    RPCTapSkillNetworkObject badSub = good;
    badSub.SubPosition = Vector3(std::numeric_limits<float>::infinity(), 0.0f, 0.0f);
    RPCTapSkillCutInNetworkObject cutIn;
    cutIn.PlayerId = 1;
    const auto casts = [](std::vector<RPCTapSkillNetworkObject> records) {
        return KorvoRoomWire::EncodeRecordArray(kTapSkillCode, records);
    };
    const auto integers = [](std::vector<std::int32_t> array) {
        return KorvoRoomWire::EncodeValue(PropertyValue{std::move(array)});
    };
    // Where a good record precedes a bad one, the good one must not replay either. In the hate
    // lists 65537 is player 1 on map 1. The cut header has two integers left where a group needs
    // more, and the empty group has its 0 right after the frames. 1 << 24 would be spawner 256,
    // one more than eight bits hold.
    return {
        {"CastsAsCutIns", RPCCall::TapSkillInfo,
         KorvoRoomWire::EncodeRecordArray(kCutInCode, std::vector{cutIn}), "not an array of records 71"},
        {"CastsAsIntegers", RPCCall::TapSkillInfo, integers({1, 2, 3}), "not an array of records 71"},
        {"CutInsAsCasts", RPCCall::TapSkillCutInInfo, casts({good}), "not an array of records 73"},
        {"PlayerFive", RPCCall::TapSkillInfo, casts({good, playerFive}), "its PlayerId is malformed"},
        {"PlayerZero", RPCCall::TapSkillInfo, casts({playerZero}), "its PlayerId is malformed"},
        {"NotANumberAngle", RPCCall::TapSkillInfo, casts({good, badAngle}), "its Direction is malformed"},
        {"InfiniteSubPosition", RPCCall::TapSkillInfo, casts({badSub}), "its SubPosition is malformed"},
        {"HateAsCasts", RPCCall::ForceHateInfo, casts({good}), "is no property value"},
        {"HateAsText", RPCCall::ForceHateInfo, KorvoRoomWire::EncodeValue(PropertyValue{std::string("4")}),
         "not an integer array"},
        {"HateCutHeader", RPCCall::ForceHateInfo, integers({65537, 5000, 300, 196615, 0, 65537, 6000}),
         "its group is malformed"},
        {"HateEmptyGroup", RPCCall::ForceHateInfo, integers({65537, 5000, 300, 0, 65537, 6000, 300, 4}),
         "its group is malformed"},
        {"HateTrailingSeparator", RPCCall::ForceHateInfo, integers({65537, 5000, 300, 4, 0}),
         "its group is malformed"},
        {"HateEnemyBeyondItsBits", RPCCall::ForceHateInfo, integers({65537, 5000, 300, 1 << 24}),
         "its enemy is malformed"},
        {"HatePlayerNine", RPCCall::ForceHateInfo, integers({1 | (9 << 16), 5000, 300, 4}),
         "its PlayerId is malformed"},
    };
}

class TapSkillRefusalTest : public TapSkillReplayTest, public ::testing::WithParamInterface<RefusalCase> {};

// Through the remote-call manager of the sender's copy, as a call arrives.
TEST_P(TapSkillRefusalTest, AMalformedBatchIsRefusedWholeWithOneWarningAndChangesNothing) {
    const RefusalCase& c = GetParam();
    EnemyObject* enemy = AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_NE(enemy, nullptr);
    auto* object = engine::GameObject::Create("RPCManager");
    // The view is added before the manager, in the same order as the room test's object factory.
    object->AddComponent<NetworkView>();
    RPCManager* manager = object->AddComponent<RPCManager>();
    // The fixture owns the battle events, so the shared pointer gets a deleter that does nothing.
    // With the default one the object would be deleted here although the optional still holds it.
    manager->SetBattleEvents(std::shared_ptr<IRPCBattleEvents>(&*events, [](IRPCBattleEvents*) {}));
    // The step runs before the log capture opens, so a warning from setting up does not count
    // against the single one expected.
    Step();
    testsupport::LogCapture log;
    const int queued = tapSkills->QueuedCutIns();
    RemoteCallInfo call;
    // The call's enum value serves as the index into the table of calls, so the name matches the
    // one the manager looks for.
    call.name = RPCCalls()[static_cast<std::size_t>(c.call)].name;
    call.sender = kSender;
    call.argument = c.argument;
    manager->OnRemoteCall(call);

    const std::vector<testsupport::LogEntry> warnings = log.OfType(engine::LogType::Warning);
    // Counts every warning and not just the matching one: a bad batch must not produce a warning
    // per record.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find(std::string("refused the call \"") + call.name + "\" from actor 2"),
              std::string::npos)
        << warnings[0].message;
    EXPECT_NE(warnings[0].message.find(c.field), std::string::npos) << warnings[0].message;
    EXPECT_TRUE(TapSkillProcesses().empty()) << "nothing replayed";
    EXPECT_EQ(tapSkills->QueuedCutIns(), queued);
    EXPECT_EQ(enemy->ForceHatePlayerId(), 0);
    // A refused batch does not even open an entry for its sender, so the counts stand for replayed
    // work only.
    EXPECT_TRUE(tapSkills->ReplaysByActor().empty());
    engine::Destroy(object);
}

TEST_F(TapSkillReplayTest, AnItemCastAndItsFireStampReplayThroughThePoolsAndAreCounted) {
    constexpr std::uint8_t kSkillCode = 72;
    // A local cast supplies a well-formed record, which is then changed into a peer's, so the test
    // need not fill in each field by hand.
    Processer()->ActivateProcesser(SkillKind::TapItemTatsumaki);
    const std::optional<RoomValue> batch = events->PullOut(RPCCall::ItemSkillInfo);
    ASSERT_EQ(RecordCount(batch, kSkillCode), 1u);
    RPCSkillNetworkObject peer =
        RPCSkillNetworkObject::Deserialize(KorvoRoomWire::RecordArrayParts(*batch, kSkillCode)[0]);
    peer.PlayerId = 2;
    // 2 + 7 * 65536 is 458754, with 2 in the low sixteen bits and 7 above them. This number is the
    // key by which the replayed tornado is looked up and lit.
    peer.VersatileInt = 2 + 7 * 65536;
    events->Reflect(RPCCall::ItemSkillInfo, KorvoRoomWire::EncodeRecordArray(kSkillCode, std::vector{peer}),
                    kSender);
    Step();
    ASSERT_NE(items->GetTatsumakiInfoOf(peer.VersatileInt), nullptr) << "the peer's tornado runs here";
    // The fire call carries plain integers and no record: the tornado's key, then the time stamp.
    const RoomValue stamps =
        KorvoRoomWire::EncodeValue(PropertyValue{std::vector<std::int32_t>{peer.VersatileInt, kServerTime}});
    events->Reflect(RPCCall::TapItemTatsumakiFlame, stamps, kSender);
    // The same stamp arrives twice on purpose; the second finds the tornado burning, changes
    // nothing and is not counted.
    events->Reflect(RPCCall::TapItemTatsumakiFlame, stamps, kSender);
    EXPECT_TRUE(items->GetTatsumakiInfoOf(peer.VersatileInt)->IsFlame);
    EXPECT_EQ(items->ReplaysByActor().at(kSender).items, 1);
    EXPECT_EQ(items->ReplaysByActor().at(kSender).fireStamps, 1) << "a burning tornado is not lit again";
    testsupport::LogCapture log;
    items->ReportReplays();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "[TapItemManager] Replayed from actor 2: items 1, fire stamps 1"));
}

// Two gateways on one test room, the guest's own remote-call manager sending this device's pools
// and the host's copy of it receiving them, both on this process's managers.
class PeerGateway : public KorvoPhotonManager {
  protected:
    // The empty override keeps the base's Awake from running for the guest's gateway, while the
    // host's gateway runs it as usual.
    void Awake() override {}
};

// Here the calls really pass through the test room, unlike the tests above, which hand batches
// straight to the battle events or the manager.
class TapSkillRoomTest : public movestest::MovesTest {
  protected:
    void SetUp() override {
        MovesTest::SetUp();
        if (HasFatalFailure()) return;
        room->SetServerTime(kServerTime);
        // Actor 1 becomes the fixture's main gateway and actor 2 the guest. Both join before the
        // players are switched to multiplayer.
        photon = Device<KorvoPhotonManager>(1);
        guest = Device<PeerGateway>(2);
        players->SetMultiPlayFlag(true, true, PlayerOf(1)->PhotonActorId);
    }

    template <class Gateway>
    Gateway* Device(int actor) {
        auto* gateway =
            engine::GameObject::Create("Gateway" + std::to_string(actor))->AddComponent<Gateway>();
        // The factory notes which gateway made each manager, so a test can tell the host's copy
        // from the guest's own. It is set before the gateway joins the room, so it is in place for
        // whatever the room asks it to create.
        gateway->SetNetworkObjectFactory([this, actor](const std::string&) {
            engine::GameObject* made = engine::GameObject::Create("RPCManager");
            made->AddComponent<NetworkView>();
            managers[actor].push_back(made->AddComponent<RPCManager>());
            return made;
        });
        gateway->SetRoomService(room->Join(actor));
        return gateway;
    }

    KorvoPhotonManager* guest = nullptr;
    // Keyed by the actor whose gateway made the object, not by the actor who owns it. The pointers
    // do not own the managers.
    std::map<int, std::vector<RPCManager*>> managers;
};

TEST_F(TapSkillRoomTest, ACastItsCutInAndItsTauntCrossTheRoomAndReplayOnTheOtherDevice) {
    // The guest starts the manager, and the host's gateway then makes a copy under actor 1. That
    // copy is not the host's own, so it receives and the guest's manager sends.
    guest->StartRPCManager();
    Steps(3);
    ASSERT_EQ(managers[1].size(), 1u) << "the host holds a copy of the guest's manager";
    ASSERT_FALSE(managers[1][0]->IsMine());
    EnemyObject* enemy = AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(StepUntil([&] { return enemy->GetIsStable(); }, 60));

    Player& caster = *PlayerOf(1);
    caster.masterTapSkill = tapSkills->FindTapSkillData(static_cast<int>(SkillKind::TapSkillShout));
    ASSERT_NE(caster.masterTapSkill, nullptr);
    ASSERT_NO_FATAL_FAILURE(FillStock(*caster.GetTapSkillChargeStocker()));
    // Player 1 casts, yet the replay is booked under actor 2: the guest's manager drains the
    // pools, which both gateways share in this process, and so it is the sender.
    caster.OnTapSkillButton(false);
    // The taunt names player 2, so the enemy's forced hate can be told from its untouched value.
    tapSkills->RegisterForceHateParams(map->GetMapId(), 2, kServerTime, 240,
                                       static_cast<std::uint8_t>(enemy->GetSpawnerId()), enemy->GetEnemyId());
    ASSERT_TRUE(StepUntil(
        [&] {
            // The map has no entry for actor 2 until something has replayed, so the lookup uses
            // find. Reading it with at would throw during the first steps.
            const auto found = tapSkills->ReplaysByActor().find(2);
            return found != tapSkills->ReplaysByActor().end() && found->second.casts == 1 &&
                   found->second.forcedHate == 1;
        },
        120));
    const TapSkillManager::Replays& replays = tapSkills->ReplaysByActor().at(2);
    EXPECT_EQ(replays.cutIns, 1);
    EXPECT_EQ(enemy->ForceHatePlayerId(), 2);
    int calls = 0;
    // A replay that registered its cast or cut-in again would be sent once more, and the room
    // would have carried more than these two calls.
    for (const auto& call : room->Calls())
        calls += call.name == "RPCTapSkillInfo" || call.name == "RPCTapSkillCutInInfo" ? 1 : 0;
    EXPECT_EQ(calls, 2) << "each sent once, nothing sent back";

    testsupport::LogCapture log;
    tapSkills->ReportReplays();
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[TapSkillManager] Replayed from actor 2: casts 1, cut-ins 1, forced hate 1"));
}

// The case's name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Batches, TapSkillRefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
