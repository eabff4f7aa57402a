/*
 * Checks that a list of world submitters asks them in the order they were added, through removals,
 * changes made in mid-walk, exceptions and clearing. The submitters append their tags to one
 * shared vector; Walk empties it, invokes the list once and returns the tags, so an order is
 * checked by comparing vectors. In each test the vector and the submitters are declared before the
 * list, so they outlive it.
 */
#include "engine/render/WorldSubmitterList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "LogCapture.h"
#include "engine/render/SpriteDrawList.h"

namespace {

using namespace engine;

// Writes its tag into the walk's record when asked; may run one action once.
class Tagged final : public WorldSubmitter {
  public:
    Tagged(int tag, std::vector<int>& asked) : tag_(tag), asked_(asked) {}
    void SubmitWorldSprites(SpriteDrawList&) override {
        asked_.push_back(tag_);
        // The action is moved out before it runs, so the member is already empty while the action
        // changes the list, and later walks only record the tag.
        if (action) std::exchange(action, {})();
    }
    std::function<void()> action;

  private:
    int tag_;
    std::vector<int>& asked_;
};

// Clearing first limits the result to one walk, and returning a copy keeps it apart from what
// later walks write.
std::vector<int> Walk(WorldSubmitterList& list, std::vector<int>& asked) {
    asked.clear();
    SpriteDrawList draw;
    list.Invoke(draw);
    return asked;
}

TEST(WorldSubmitterListTest, AsksInTheOrderAddedAcrossRemovalsAndClosedHoles) {
    std::vector<int> asked;
    std::vector<std::unique_ptr<Tagged>> submitters;
    std::vector<CallbackId> ids;
    WorldSubmitterList list;
    for (int i = 0; i < 100; ++i) {
        submitters.push_back(std::make_unique<Tagged>(i, asked));
        ids.push_back(list.Add(submitters.back().get()));
    }
    // Removing 80 of them closes the holes on the way; re-adding three puts them last, in their
    // new order, on slots freed before.
    std::vector<int> expected;
    for (int i = 0; i < 100; ++i)
        if (i % 5 == 0) {
            expected.push_back(i);
        } else {
            EXPECT_TRUE(list.Remove(ids[i]));
        }
    // All three were removed above. The order 7, 3, 98 is not numeric, so sorting by tag would
    // fail the comparison.
    for (int tag : {7, 3, 98}) {
        ids[tag] = list.Add(submitters[tag].get());
        expected.push_back(tag);
    }
    EXPECT_EQ(list.Count(), expected.size());
    EXPECT_EQ(Walk(list, asked), expected);
}

TEST(WorldSubmitterListTest, AnIdRemovesItsEntryOnceAndNeverAnotherOnTheSameSlot) {
    std::vector<int> asked;
    Tagged first(1, asked), second(2, asked);
    WorldSubmitterList list;
    const CallbackId old = list.Add(&first);
    EXPECT_TRUE(list.Remove(old));
    EXPECT_FALSE(list.Remove(old));
    const CallbackId reused = list.Add(&second);
    // The stale id must differ from the new one, or the Remove below would take out the second
    // submitter.
    EXPECT_NE(reused, old);
    EXPECT_FALSE(list.Remove(old));
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Remove(reused + 1000));
    EXPECT_EQ(Walk(list, asked), std::vector<int>{2});
    // A null pointer and an empty function are both answered with 0, an id that Remove turned down
    // above.
    EXPECT_EQ(list.Add(nullptr), 0u);
    EXPECT_EQ(list.Add(WorldSubmitterList::Function{}), 0u);
}

TEST(WorldSubmitterListTest, DuringAWalkRemovedOnesAreSkippedAndAddedOnesWaitForTheNext) {
    std::vector<int> asked;
    Tagged a(1, asked), b(2, asked), c(3, asked), late(4, asked);
    WorldSubmitterList list;
    list.Add(&a);
    const CallbackId idB = list.Add(&b);
    list.Add(&c);
    CallbackId idLate = 0;
    CallbackId idFunction = 0;
    // Runs during a's turn, while b and c are still ahead in the same walk.
    a.action = [&] {
        list.Remove(idB);
        idLate = list.Add(&late);
    };
    // A function submitter that removes itself while it runs.
    idFunction = list.Add([&](SpriteDrawList&) {
        asked.push_back(5);
        list.Remove(idFunction);
    });
    EXPECT_EQ(Walk(list, asked), (std::vector<int>{1, 3, 5}));
    // The function is gone after its one run, and the submitter added during the first walk now
    // has its turn at the end.
    EXPECT_EQ(Walk(list, asked), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(list.Remove(idLate));
}

TEST(WorldSubmitterListTest, AnExceptionIsLoggedAndTheOthersAreStillAsked) {
    testsupport::LogCapture log({"submitter failed"});
    std::vector<int> asked;
    Tagged a(1, asked), c(3, asked);
    WorldSubmitterList list;
    list.Add(&a);
    // The throwing function stands between a and c, so tag 3 in the result proves that the walk
    // went on past it.
    list.Add([](SpriteDrawList&) { throw std::runtime_error("submitter failed"); });
    list.Add(&c);
    EXPECT_EQ(Walk(list, asked), (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "submitter failed"));
}

TEST(WorldSubmitterListTest, ClearDuringAWalkStopsTheRest) {
    std::vector<int> asked;
    Tagged a(1, asked), b(2, asked);
    WorldSubmitterList list;
    list.Add(&a);
    list.Add(&b);
    // Tag 1 is written before the action runs, so the first walk still yields it. The second
    // yields nothing because a itself was cleared too.
    a.action = [&] { list.Clear(); };
    EXPECT_EQ(Walk(list, asked), std::vector<int>{1});
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(Walk(list, asked), std::vector<int>{});
}

}  // namespace
