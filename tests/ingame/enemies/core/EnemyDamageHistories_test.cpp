#include "ingame/enemies/core/EnemyDamageHistories.h"

#include <gtest/gtest.h>

#include "LogCapture.h"

namespace {

// A uid that hit is refused until its repeat frames have been counted off; frames are capped at
// 255; an emptied slot is reused before the table grows.
TEST(EnemyDamageHistories, RefusesAUidUntilItsRepeatFramesAreCountedOff) {
    struct Case {
        int repeatFrame;
        int progressBeforeStillRefused;
        int progressUntilAccepted;
    };
    const Case cases[] = {{20, 19, 1}, {300, 254, 1}, {0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeatFrame);
        EnemyDamageHistories history(0, 160);
        EXPECT_TRUE(history.IsPossibleDamage(7));
        history.StoreDamageHistory(7, c.repeatFrame);
        EXPECT_FALSE(history.IsPossibleDamage(7));
        EXPECT_TRUE(history.IsPossibleDamage(8));
        history.DamageHistoryProgress(c.progressBeforeStillRefused);
        EXPECT_FALSE(history.IsPossibleDamage(7));
        history.DamageHistoryProgress(c.progressUntilAccepted);
        EXPECT_TRUE(history.IsPossibleDamage(7));
        EXPECT_EQ(history.UseCount(), 0);
    }
}

TEST(EnemyDamageHistories, AFullTableRefusesEveryUidAndAnEmptiedSlotIsReused) {
    EnemyDamageHistories history(0, 160);
    for (int uid = 1; uid <= 160; ++uid)
        history.StoreDamageHistory(static_cast<std::uint8_t>(uid), uid == 1 ? 5 : 100);
    EXPECT_TRUE(history.IsFull());
    EXPECT_FALSE(history.IsPossibleDamage(200));  // never hit, still refused
    history.DamageHistoryProgress(5);             // uid 1's slot expires
    EXPECT_FALSE(history.IsFull());
    EXPECT_TRUE(history.IsPossibleDamage(200));
    history.StoreDamageHistory(200, 10);
    EXPECT_EQ(history.CurrentMaxIndex(), 160);  // slot 0 taken again, no growth
    EXPECT_FALSE(history.IsPossibleDamage(200));
    history.DamageHistoryProgress(0);  // below one frame: nothing
    EXPECT_EQ(history.UseCount(), 160);
}

// Below a full table too: the slot a uid empties is taken by the next uid stored, the used range
// does not grow, and the uids around it keep their slots.
TEST(EnemyDamageHistories, ASlotEmptiedInsideTheUsedRangeIsTakenByTheNextUid) {
    EnemyDamageHistories history(0, 160);
    history.StoreDamageHistory(1, 5);
    history.StoreDamageHistory(2, 100);
    history.StoreDamageHistory(3, 100);
    ASSERT_EQ(history.CurrentMaxIndex(), 3);
    history.DamageHistoryProgress(5);  // uid 1 expires, slot 0 empties
    EXPECT_EQ(history.UseCount(), 2);
    EXPECT_TRUE(history.IsPossibleDamage(1));
    history.StoreDamageHistory(4, 100);
    EXPECT_EQ(history.CurrentMaxIndex(), 3) << "slot 0 taken again";
    EXPECT_EQ(history.UseCount(), 3);
    for (std::uint8_t uid : {2, 3, 4})
        EXPECT_FALSE(history.IsPossibleDamage(uid)) << static_cast<int>(uid);
    EXPECT_TRUE(history.IsPossibleDamage(1));
    history.StoreDamageHistory(5, 100);
    EXPECT_EQ(history.CurrentMaxIndex(), 4) << "no empty slot left: the range grows";
}

// The pool advances lent histories only once its carried time is above 1 (strictly): a clock of
// exactly 1 per step advances them by 2 every second step.
TEST(EnemyDamageHistoryManager, AdvancesLentHistoriesByWholeFramesAboveOne) {
    EnemyDamageHistoryManager pool;
    pool.Setup(4, 8);
    EnemyDamageHistories* lent = pool.Lend();
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(lent->Id(), 0);
    lent->StoreDamageHistory(3, 2);
    pool.Progress(1.0f);
    EXPECT_FALSE(lent->IsPossibleDamage(3));
    pool.Progress(1.0f);
    EXPECT_TRUE(lent->IsPossibleDamage(3));
}

// Lending takes the lowest free id; taking back frees it; with every history lent the pool grows
// by a block, logged once.
TEST(EnemyDamageHistoryManager, LendsTheLowestFreeIdAndGrowsByABlockWhenAllAreLent) {
    EnemyDamageHistoryManager pool;
    pool.Setup(640, 160);
    std::vector<EnemyDamageHistories*> lent;
    for (int i = 0; i < 640; ++i)
        lent.push_back(pool.Lend());
    EXPECT_EQ(lent.back()->Id(), 639);
    lent[5]->StoreDamageHistory(9, 50);
    pool.TakeBack(lent[5]);
    EXPECT_EQ(pool.Lend()->Id(), 5);
    EXPECT_TRUE(lent[5]->IsPossibleDamage(9));  // taken back: the old entries are never read

    testsupport::LogCapture log;
    EnemyDamageHistories* grown = pool.Lend();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->Id(), 640);
    EXPECT_EQ(pool.Count(), 1280);
    pool.Lend();
    EXPECT_EQ(pool.LentCount(), 642);
    int warnings = 0;
    for (const auto& entry : log.Entries())
        if (entry.message.find("damage histories are lent") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
