// The records a map shares with the room: wave timings, dead bosses, drop owners, movement areas.
#include "ingame/field/MapSyncRecords.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using MapObjectParts::AreaBoundsInt;
using MapObjectParts::BossDeadInfo;
using MapObjectParts::BreakableObjectStatuses;
using MapObjectParts::DropItemSyncDataPacker;
using MapObjectParts::PeerBreakableObjectStatuses;
using MapObjectParts::WaveTimings;

// Slot 0 is the marker, and wave w has its start in slot 2w - 1 and its end in slot 2w, so three
// waves need 7 slots. The marker holds the index of the last slot written: 4 after the end of wave
// 2. A slot beyond the marker reads as empty, as the start of wave 3 in slot 5 does.
TEST(WaveTimings, ThreeWavesHaveSevenSlotsAndTheMarkerFollowsTheHost) {
    WaveTimings timings(3);
    ASSERT_EQ(timings.WaveTimingArray().size(), 7u);
    timings.SetStartWave(1);
    EXPECT_FALSE(timings.GetStartTimeByHostArray(1)) << "before the host started wave 1";
    EXPECT_TRUE(timings.SetStartTime(1, 100));
    EXPECT_TRUE(timings.SetEndTime(1, 200));
    EXPECT_TRUE(timings.SetStartTime(2, 300));
    EXPECT_TRUE(timings.SetEndTime(2, 400));
    EXPECT_EQ(timings.WaveTimingArray(), (std::vector<std::int32_t>{4, 100, 200, 300, 400, 0, 0}));
    EXPECT_EQ(timings.GetEndTimeByHostArray(2), 400);
    EXPECT_FALSE(timings.GetStartTimeByHostArray(3));
}

// Starting at wave 2 puts the marker at 2, the end slot of wave 1. Both slots of wave 1 then read
// as a present 0, which differs from the empty result for wave 2, whose start slot 3 lies beyond
// the marker.
TEST(WaveTimings, AStartAtWaveTwoMarksWaveOneWrittenButEmpty) {
    WaveTimings timings(3);
    timings.SetStartWave(2);
    EXPECT_EQ(timings.WaveTimingArray()[0], 2);
    EXPECT_EQ(timings.GetStartTimeByHostArray(1), 0);
    EXPECT_EQ(timings.GetEndTimeByHostArray(1), 0);
    EXPECT_FALSE(timings.GetStartTimeByHostArray(2));
}

TEST(WaveTimings, AMapWithoutWavesRecordsNothing) {
    WaveTimings timings(0);
    ASSERT_EQ(timings.WaveTimingArray().size(), 1u);
    timings.SetStartWave(1);
    // With no slots for wave 1 the setters refuse and leave the marker alone; a marker moved here
    // would point past the single element.
    EXPECT_FALSE(timings.SetStartTime(1, 5));
    EXPECT_FALSE(timings.SetEndTime(1, 6));
    EXPECT_EQ(timings.WaveTimingArray(), std::vector<std::int32_t>{0});
}

TEST(WaveTimings, OnlyTheWavesUpToTheCapacityHaveSlots) {
    // Waves count from 1, so wave 0 has no slots even when the capacity is above zero.
    const struct {
        int maxWave;
        int wave;
        bool slots;
    } cases[] = {{0, 1, false}, {2, 0, false}, {2, 1, true}, {2, 2, true}, {2, 3, false}};
    for (const auto& c : cases)
        EXPECT_EQ(WaveTimings(c.maxWave).HasSlotsOf(c.wave), c.slots) << c.maxWave << " " << c.wave;
}

TEST(WaveTimings, AReceivedArrayOfAnotherLengthIsNotCopiedAndNeverReadPast) {
    WaveTimings timings(2);
    // Room for two waves means 5 elements. A longer or an empty array is refused as a whole, and
    // the zeros checked below show that no part of it was copied.
    EXPECT_FALSE(timings.ReflectWaveTimingArray({4, 1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(timings.ReflectWaveTimingArray({}));
    EXPECT_EQ(timings.WaveTimingArray(), (std::vector<std::int32_t>(5, 0)));
    // A marker beyond the array.
    EXPECT_FALSE(WaveTimings::GetEndTimeByHostArray({99, 7, 8}, 2));
    // An empty array does not even have a marker to read. For wave 0 the start slot would be 2 * 0
    // - 1 = -1, so that is refused too, however large the marker is.
    EXPECT_FALSE(WaveTimings::GetStartTimeByHostArray({}, 1));
    EXPECT_FALSE(WaveTimings::GetStartTimeByHostArray({99, 7, 8}, 0));
    EXPECT_TRUE(timings.ReflectWaveTimingArray({2, 10, 20, 0, 0}));
    EXPECT_EQ(timings.GetEndTimeByHostArray(1), 20);
}

TEST(BossDeadInfo, PackingAndOneEntryPerBoss) {
    // The first number sits above the low 16 bits: 5 * 65536 + 300 = 327980.
    EXPECT_EQ(BossDeadInfo::GetIntParam(5, 300), 327980);
    BossDeadInfo info;
    EXPECT_TRUE(info.Register(1, 5, 300, nullptr));
    // The second registration of the same pair reports false and adds nothing, so the return value
    // tells a caller whether the entry is new.
    EXPECT_FALSE(info.Register(1, 5, 300, nullptr));
    EXPECT_EQ(info.BossDeadList(), std::vector<std::int32_t>{327980});
    EXPECT_TRUE(BossDeadInfo::CheckByArray({1, 327980}, 5, 300));
    EXPECT_FALSE(BossDeadInfo::CheckByArray({1, 327980}, 5, 301));
}

TEST(DropItemSyncDataPacker, PacksDropItemAndPlayer) {
    // The player takes the low 8 bits and the drop item the bits above: 7 * 256 + 2 = 1794.
    EXPECT_EQ(DropItemSyncDataPacker::Serialize(7, 2), 1794);
    EXPECT_EQ(DropItemSyncDataPacker::Deserialize(1794), std::make_pair(7, 2));
    EXPECT_EQ(DropItemSyncDataPacker::Deserialize(DropItemSyncDataPacker::Serialize(255, 4)),
              std::make_pair(255, 4));
}

// Four ints a drop, hundredths truncated toward zero and saturated; read back in whole groups.
// The index of the other devices' "bros": the first status 0 or 1 of a breakable, the senders in
// reading order; rebuilt (its skipped values told again) only when an array changed.
TEST(PeerBreakableObjectStatuses, TheFirstNoneOrBrokenWinsInReadingOrderAndOnlyAChangeIsReadAgain) {
    const auto status = [](int spawner, int breakable, int value) {
        return BreakableObjectStatuses::Pack(spawner, breakable, value);
    };
    // Spawner 2, breakable 1 has a 7 that is passed over and then a 1. Spawner 3, breakable 4 has
    // a 1 followed by a 0, so within one array the earlier value has to win.
    std::vector<std::int32_t> second{status(2, 1, 7), status(2, 1, 1), status(3, 4, 1), status(3, 4, 0)};
    const std::vector<std::int32_t> third{status(2, 1, 0), status(5, 5, 1), status(5, 6, 9)};
    PeerBreakableObjectStatuses peers;
    // Each skipped value is reported with its sender: the 7 from sender 2 and the 9 from sender 3.
    EXPECT_EQ(peers.Reflect({{2, &second}, {3, &third}}),
              (std::vector<PeerBreakableObjectStatuses::SkippedStatus>{{2, 7}, {3, 9}}));
    EXPECT_EQ(peers.Find(2, 1), 1) << "sender 2's status 7 skipped, its 1 read before sender 3's 0";
    EXPECT_EQ(peers.Find(3, 4), 1);
    EXPECT_EQ(peers.Find(5, 5), 1);
    // A breakable whose only status was skipped is as unknown as one that nobody sent.
    EXPECT_EQ(peers.Find(5, 6), std::nullopt);
    EXPECT_EQ(peers.Find(4, 1), std::nullopt);
    EXPECT_TRUE(peers.Reflect({{2, &second}, {3, &third}}).empty()) << "nothing changed";
    EXPECT_EQ(peers.Find(2, 1), 1);

    // The arrays are the same, but the order of the senders decides who wins, so a new order must
    // rebuild the index. Both skipped values are reported again, hence 2.
    EXPECT_EQ(peers.Reflect({{3, &third}, {2, &second}}).size(), 2u) << "another reading order";
    EXPECT_EQ(peers.Find(2, 1), 0) << "sender 3 is read first now";

    // The array is edited in place and passed through the same pointer, so the change can only be
    // noticed by comparing contents with what was read before.
    second[2] = status(3, 4, 0);
    second.push_back(status(6, 1, 1));
    EXPECT_EQ(peers.Reflect({{3, &third}, {2, &second}}).size(), 2u) << "a changed array is read again";
    EXPECT_EQ(peers.Find(3, 4), 0) << "a changed value";
    EXPECT_EQ(peers.Find(6, 1), 1) << "an appended value";

    // Without sender 2 its entries must disappear from the index, and only the 9 of sender 3 is
    // left to report.
    EXPECT_EQ(peers.Reflect({{3, &third}}).size(), 1u) << "sender 2 left";
    EXPECT_EQ(peers.Find(6, 1), std::nullopt);
    EXPECT_EQ(peers.Find(3, 4), std::nullopt);
    EXPECT_TRUE(peers.Reflect({}).empty());
    EXPECT_EQ(peers.Find(5, 5), std::nullopt) << "nobody left";
}

TEST(DropSkillPointEffectInfo, PacksHundredthsAndReadsWholeGroups) {
    using Info = MapObjectParts::DropSkillPointEffectInfo;
    std::vector<std::int32_t> array;
    // A group is map id, wave, x and y; z is not stored. 1.239 becomes 123.9 hundredths and is cut
    // to 123.
    Info{3, 1, {1.239f, -0.5f, 7.0f}}.AppendTo(array);
    // Converting a float outside the range of int is undefined in C++, so values this large have
    // to be clamped to the limits before the cast.
    Info{12, 10, {1e20f, -1e20f, 0.0f}}.AppendTo(array);
    EXPECT_EQ(array,
              (std::vector<std::int32_t>{3, 1, 123, -50, 12, 10, std::numeric_limits<std::int32_t>::max(),
                                         std::numeric_limits<std::int32_t>::min()}));
    // 8 values and 3 more make 11, which is two whole groups of four and a rest that must not be
    // read as a third.
    array.insert(array.end(), {5, 2, 100});
    const std::vector<Info> read = Info::ReadAll(array);
    ASSERT_EQ(read.size(), 2u) << "the trailing three values are no group";
    EXPECT_EQ(read[0].mapId, 3);
    EXPECT_EQ(read[0].wave, 1);
    EXPECT_FLOAT_EQ(read[0].position.x, 1.23f);
    EXPECT_FLOAT_EQ(read[0].position.y, -0.5f);
    // The 7.0 that went in is lost, because z has no place in the group and reads back as 0.
    EXPECT_FLOAT_EQ(read[0].position.z, 0.0f);
    EXPECT_EQ(read[1].mapId, 12);
    EXPECT_TRUE(Info::ReadAll({1, 2, 3}).empty());
}

TEST(AreaBoundsInt, ClipsXAndYKeepsZ) {
    // The arguments are a corner and a size: x runs from -4 to -4 + 8 = 4 and y from 2 to 2 + 3 =
    // 5. Both upper edges belong to the area, since clipping lands on them.
    const AreaBoundsInt area(-4, 2, 8, 3);
    EXPECT_EQ(area.Clip({10.0f, 0.5f, 1.0f}), engine::Vector3(4.0f, 2.0f, 1.0f));
    EXPECT_EQ(area.Clip({0.0f, 3.0f, 0.0f}), engine::Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(area.Clip({-9.0f, 9.0f, 0.0f}), engine::Vector3(-4.0f, 5.0f, 0.0f));
}
