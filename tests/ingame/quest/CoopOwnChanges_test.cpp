// This device's enemy HP changes wait for the batch that carries them and then for the service
// to order that batch's calls; until then they are pending, summed per enemy.
#include "ingame/quest/CoopOwnChanges.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Key = CoopOwnChanges::EnemyKey;
constexpr Key kSlime{3, 1, 7};
constexpr Key kBoar{3, 2, 7};

TEST(CoopOwnChanges, AChangeIsPendingUntilTheCallsOfItsBatchAreOrdered) {
    const struct {
        const char* what;
        bool sent;
        int callsOrdered;
        bool pending;
    } cases[] = {
        {"not yet sent, nothing ordered", false, 0, true},
        {"not yet sent, later calls ordered", false, 9, true},
        {"sent with calls up to 5, 4 ordered", true, 4, true},
        {"sent with calls up to 5, 5 ordered", true, 5, false},
        {"sent with calls up to 5, 6 ordered", true, 6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CoopOwnChanges changes;
        changes.BatchSent(2);
        changes.NoteHpChange(kSlime, 40, false, 120);
        if (c.sent) changes.BatchSent(5);
        changes.Ordered(c.callsOrdered);
        EXPECT_EQ(changes.Pending().contains(kSlime), c.pending);
        EXPECT_EQ(changes.Size(), c.pending ? 1u : 0u) << "ordered changes are dropped";
    }
}

// A later batch does not move a change already carried; each change keeps the batch it left with.
TEST(CoopOwnChanges, ChangesAreSummedPerEnemyAndLeaveWithTheirOwnBatches) {
    CoopOwnChanges changes;
    changes.NoteHpChange(kSlime, 40, false, 120);
    changes.NoteHpChange(kBoar, 25, false, 180);
    changes.BatchSent(3);
    changes.NoteHpChange(kSlime, 80, true, 120);
    changes.NoteHpChange(kBoar, -10, false, 180);
    changes.NoteHpChange(kBoar, 0, false, 180);
    EXPECT_EQ(changes.Size(), 4u) << "a change of nothing is not kept";

    std::map<Key, CoopOwnChanges::Unordered> pending = changes.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[kSlime].hpTaken, 120);
    EXPECT_TRUE(pending[kSlime].killed);
    EXPECT_EQ(pending[kSlime].maxHp, 120);
    EXPECT_EQ(pending[kBoar].hpTaken, 15) << "a heal counts against the HP taken";
    EXPECT_FALSE(pending[kBoar].killed);

    changes.BatchSent(7);
    changes.Ordered(3);
    pending = changes.Pending();
    EXPECT_EQ(pending[kSlime].hpTaken, 80);
    EXPECT_TRUE(pending[kSlime].killed);
    EXPECT_EQ(pending[kBoar].hpTaken, -10);
    changes.Ordered(7);
    EXPECT_TRUE(changes.Pending().empty());
}

}  // namespace
