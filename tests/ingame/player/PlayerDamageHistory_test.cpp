// The re-hit table: whole unpaused frames, a re-record keeping the old time, and a table that keeps
// recording beyond 32 ids.
#include <gtest/gtest.h>

#include "ingame/player/PlayerDamageHistory.h"

namespace {

TEST(PlayerDamageHistory, AnIdIsHeldForItsWholeUnpausedFrames) {
    PlayerDamageHistory history;
    history.Initialize();
    history.AddHistory(5, 30);
    for (int i = 0; i < 10; ++i)
        history.HistoryProgress(0.0f);
    EXPECT_FALSE(history.IsPossibleDamage(5)) << "the pause counts nothing";
    // 59 halves make 29.5 frames, so the id is still held; the next half completes 30. Halves add
    // up exactly in floating point, so the limit is met on that very step.
    for (int half = 0; half < 59; ++half)
        history.HistoryProgress(0.5f);
    EXPECT_FALSE(history.IsPossibleDamage(5)) << "29.5 frames";
    history.HistoryProgress(0.5f);
    EXPECT_TRUE(history.IsPossibleDamage(5)) << "30 whole frames";
    EXPECT_TRUE(history.IsPossibleDamage(6));
}

TEST(PlayerDamageHistory, ARecordOfARunningIdKeepsItsOldTime) {
    PlayerDamageHistory history;
    history.Initialize();
    history.AddHistory(5, 10);
    for (int i = 0; i < 8; ++i)
        history.HistoryProgress(1.0f);
    // Eight of the ten frames have passed here. Had the 200 replaced the old time, the id would
    // still be held after the two steps that follow.
    history.AddHistory(5, 200);
    history.HistoryProgress(1.0f);
    EXPECT_FALSE(history.IsPossibleDamage(5));
    history.HistoryProgress(1.0f);
    EXPECT_TRUE(history.IsPossibleDamage(5)) << "ten frames from the first record";
}

TEST(PlayerDamageHistory, FortyDistinctIdsAreAllHeld) {
    PlayerDamageHistory history;
    history.Initialize();
    for (int id = 1; id <= 40; ++id)
        history.AddHistory(id, 30);
    EXPECT_EQ(history.Count(), 40u);
    for (int id = 1; id <= 40; ++id)
        EXPECT_FALSE(history.IsPossibleDamage(id)) << id;
    // One step of 30 frames uses up the whole time, and ids that ran out leave the table instead
    // of staying at zero.
    history.HistoryProgress(30.0f);
    EXPECT_EQ(history.Count(), 0u);
    // Id 1 is recorded again with 30 frames to run, so it is Reset that frees it and not the
    // passing of time.
    history.AddHistory(1, 30);
    history.Reset();
    EXPECT_TRUE(history.IsPossibleDamage(1));
}

}  // namespace
