/*
 * Checks a pool that lends objects, takes them back and keeps a bounded number idle. The pool
 * calls the steps it was given for creating, lending, returning and destroying, and the fixture's
 * steps write each call to a journal that the tests compare. The last object returned is lent
 * first, and a new one is made only when no usable one is idle. Further tests cover double
 * returns, objects destroyed while parked, clearing the pool and handles that outlive a lending.
 * Destruction is queued, so a frame has to run before the scene's object count reflects it.
 */
#include "engine/object/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"

using namespace engine;
using Entries = std::vector<std::string>;

namespace {

class ObjectPoolTest : public looptest::LoopTest {
  protected:
    // Game objects named pooled1, pooled2, ... in creation order; every step is journalled.
    ObjectPool<GameObject> MakePool(int maxSize, bool collectionCheck = true) {
        // The steps capture the fixture, so the pool must not outlive the test that made it.
        return ObjectPool<GameObject>(
            [this] { return GameObject::Create("pooled" + std::to_string(++created)); },
            [this](GameObject* o) {
                journal.push_back("get " + o->name());
                o->SetActive(true);
            },
            [this](GameObject* o) {
                journal.push_back("release " + o->name());
                o->SetActive(false);
            },
            [this](GameObject* o) {
                journal.push_back("destroy " + o->name());
                // Queues the object only; it leaves the scene when the next frame runs.
                Destroy(o);
            },
            collectionCheck, 10, maxSize);
    }
    Entries journal;
    // Counts calls of the create step and supplies the number in the name, so a name such as
    // pooled3 proves how many objects were made.
    int created = 0;
};

TEST_F(ObjectPoolTest, LendsTheLastReturnedObjectAndCreatesOnlyWhenNoneIsIdle) {
    ObjectPool<GameObject> pool = MakePool(10);
    GameObject* a = pool.Get();
    GameObject* b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool.CountInactive(), 2);
    // Returned as a, then b, and lent as b, then a: the idle objects work as a stack.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(a->activeSelf());
    GameObject* c = pool.Get();
    // Both earlier objects are out again, so the third name shows that a new one had to be
    // created.
    EXPECT_EQ(c->name(), "pooled3");
    EXPECT_EQ(journal, (Entries{"get pooled1", "get pooled2", "release pooled1", "release pooled2",
                                "get pooled2", "get pooled1", "get pooled3"}));
}

struct CapacityCase {
    const char* name;
    int maxSize;
    // All of these are out at the same time before the first one is returned.
    int lent;
    // The smaller of the number lent and the capacity: 1024 of 1025, 2 of 2, and 0 of 2.
    int keptIdle;
    Entries destroyed;
};

class ObjectPoolCapacity : public ObjectPoolTest, public testing::WithParamInterface<CapacityCase> {};

TEST_P(ObjectPoolCapacity, BoundsTheIdleObjectsButNeverTheLentOnes) {
    const CapacityCase& c = GetParam();
    ObjectPool<GameObject> pool = MakePool(c.maxSize);
    std::vector<GameObject*> out;
    for (int i = 0; i < c.lent; ++i)
        out.push_back(pool.Get());
    // Lending goes past the capacity without refusing, as with 1025 objects against a limit of
    // 1024.
    EXPECT_EQ(created, c.lent);
    // Returned in creation order, so those that find the pool full are the last ones. With a
    // capacity of 1024 that is pooled1025 alone, and with zero it is each one in turn.
    for (GameObject* o : out)
        pool.Release(o);
    EXPECT_EQ(pool.CountInactive(), c.keptIdle);
    Entries destroyed;
    for (const std::string& entry : journal)
        if (entry.starts_with("destroy ")) destroyed.push_back(entry);
    EXPECT_EQ(destroyed, c.destroyed);
    Frame();
    // The scene holds nothing but the pool's objects here, so its count has to match the idle ones
    // once the queued ones are gone.
    EXPECT_EQ(static_cast<int>(scene_->objectCount()), c.keptIdle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectPoolCapacity,
    testing::Values(CapacityCase{"OneBeyondTheCapacity", 1024, 1025, 1024, {"destroy pooled1025"}},
                    CapacityCase{"BelowTheCapacity", 3, 2, 2, {}},
                    CapacityCase{"ZeroKeepsNothing", 0, 2, 0, {"destroy pooled1", "destroy pooled2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObjectPoolTest, AnObjectReturnedTwiceIsRefusedWithAnErrorAndParkedOnce) {
    testsupport::LogCapture log({"already idle in the pool", "nothing to return"});
    ObjectPool<GameObject> pool = MakePool(10);
    GameObject* a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    pool.Release(nullptr);
    // One error for the second return and one for the null pointer.
    EXPECT_EQ(log.OfType(LogType::Error).size(), 2u);
    // The refused return is stopped before the release step, so that step is journalled once.
    EXPECT_EQ(journal, (Entries{"get pooled1", "release pooled1"}));
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), a);
    // Had the object been parked twice, this would lend it a second time while it is already out.
    EXPECT_EQ(pool.Get()->name(), "pooled2");
}

TEST_F(ObjectPoolTest, WithoutTheCollectionCheckASecondReturnRunsOnReleaseAgainButLendsTheObjectOnce) {
    ObjectPool<GameObject> pool = MakePool(10, false);
    GameObject* a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    // The check decides only whether the second return is reported and refused early. Without it
    // the release step runs twice, but the object is still parked once.
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get()->name(), "pooled2");
    EXPECT_EQ(journal,
              (Entries{"get pooled1", "release pooled1", "release pooled1", "get pooled1", "get pooled2"}));
}

// The queued values are read before any frame has run, so the object still exists and is only
// marked; the destroyed ones are read after a frame has removed it. The parent values lose the
// object through the object above it.
enum class Loss { Queued, Destroyed, ParentQueued, ParentDestroyed };

struct LossCase {
    const char* name;
    Loss loss;
};

class ObjectPoolLoss : public ObjectPoolTest, public testing::WithParamInterface<LossCase> {};

TEST_P(ObjectPoolLoss, AParkedObjectDestroyedMeanwhileIsNeverLentNorDestroyedAgain) {
    ObjectPool<GameObject> pool = MakePool(10);
    GameObject* lostFirst = pool.Get();
    GameObject* kept = pool.Get();
    GameObject* lostLast = pool.Get();
    // The order of return puts the kept object between the two lost ones, so the pool meets a lost
    // one on top and has another left underneath.
    for (GameObject* o : {lostFirst, kept, lostLast})
        pool.Release(o);
    GameObject* parent = GameObject::Create("parent");
    for (GameObject* o : {lostFirst, lostLast}) {
        if (GetParam().loss == Loss::Queued || GetParam().loss == Loss::Destroyed) {
            Destroy(o);
        } else {
            // The object itself is never destroyed directly here: it goes only because its new
            // parent does.
            o->transform()->SetParent(parent->transform());
        }
    }
    if (GetParam().loss == Loss::ParentQueued || GetParam().loss == Loss::ParentDestroyed) Destroy(parent);
    if (GetParam().loss == Loss::Destroyed || GetParam().loss == Loss::ParentDestroyed) Frame();
    // Lost objects stop counting at once, also while their destruction is merely queued.
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), kept);
    pool.Clear();  // only a lost one is left idle
    // Three objects were made before, so the fourth name shows that a new one was created in place
    // of a lost one.
    EXPECT_EQ(pool.Get()->name(), "pooled4");
    // Drops the entries of the setup, three for lending and three for returning. What remains must
    // hold no destroy entry, since the lost objects are not the pool's to destroy any more.
    journal.erase(journal.begin(), journal.begin() + 6);
    EXPECT_EQ(journal, (Entries{"get pooled2", "get pooled4"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ObjectPoolLoss,
                         testing::Values(LossCase{"QueuedForDestruction", Loss::Queued},
                                         LossCase{"Destroyed", Loss::Destroyed},
                                         LossCase{"ParentQueuedForDestruction", Loss::ParentQueued},
                                         LossCase{"ParentDestroyed", Loss::ParentDestroyed}),
                         [](const auto& info) { return std::string(info.param.name); });

// Has no engine base class, so the pool cannot see from the static type alone that an engine
// object stands behind the pointer.
struct IPoolablePart {
    virtual ~IPoolablePart() = default;
};
struct PoolablePart : Behaviour, IPoolablePart {};

TEST_F(ObjectPoolTest, AnInterfacePoolDropsPartsDestroyedAloneOrWithTheirObject) {
    int made = 0;
    // Only the create step is given here; the pool does without the others.
    ObjectPool<IPoolablePart> pool([&]() -> IPoolablePart* {
        ++made;
        return GameObject::Create("part")->AddComponent<PoolablePart>();
    });
    IPoolablePart* alone = pool.Get();
    IPoolablePart* withObject = pool.Get();
    IPoolablePart* kept = pool.Get();
    // Returned first and so parked underneath: the pool has to pass over both lost parts to reach
    // it.
    pool.Release(kept);
    pool.Release(alone);
    pool.Release(withObject);
    // The downcast is valid because the create step makes nothing but this type. It is needed
    // since the interface itself cannot be passed as an engine object.
    Destroy(static_cast<PoolablePart*>(alone));  // the component only; its object stays
    Destroy(static_cast<PoolablePart*>(withObject)->gameObject());
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), kept);
    Frame();
    pool.Release(kept);
    // The lost parts are really gone after the frame, and parking and lending still work with the
    // one that remains.
    EXPECT_EQ(pool.Get(), kept);
    pool.Get();
    // Three parts from the start and one from the last call, which found nothing idle. A smaller
    // number would mean that a lost part had been lent.
    EXPECT_EQ(made, 4);
}

TEST_F(ObjectPoolTest, ClearDestroysTheIdleObjectsOnlyAndLentOnesMayStillReturn) {
    ObjectPool<GameObject> pool = MakePool(10);
    GameObject* a = pool.Get();
    GameObject* b = pool.Get();
    GameObject* c = pool.Get();
    pool.Release(a);
    pool.Release(b);
    journal.clear();
    pool.Clear();
    EXPECT_EQ(journal, (Entries{"destroy pooled1", "destroy pooled2"}));
    EXPECT_EQ(pool.CountInactive(), 0);
    Frame();
    // The one left is the object that was out while the pool was cleared.
    EXPECT_EQ(scene_->objectCount(), 1u);
    pool.Release(c);
    EXPECT_EQ(pool.Get(), c);
    pool.Clear();
    // The second clearing finds nothing idle, since the third object is out again, and so adds no
    // destroy entry.
    EXPECT_EQ(journal, (Entries{"destroy pooled1", "destroy pooled2", "release pooled3", "get pooled3"}));
}

TEST_F(ObjectPoolTest, HandlesToAReturnedObjectTakenWhileItWasOutReadNone) {
    ObjectPool<GameObject> pool = MakePool(10);
    GameObject* a = pool.Get();
    ObjectRef<GameObject> whileOut(a);
    ObjectRef<Transform> itsTransform(a->transform());
    pool.Release(a);
    // Returning cuts off the handles taken to the pooled object itself, although the object still
    // exists and is only parked.
    EXPECT_EQ(whileOut.Get(), nullptr);
    // Only the pooled object's own handle is renewed; one to its transform goes on resolving.
    EXPECT_EQ(itsTransform.Get(), a->transform());
    EXPECT_EQ(pool.Get(), a);
    ObjectRef<GameObject> again(a);
    EXPECT_EQ(again.Get(), a);
    // The same object is out again, but the old handle belongs to the earlier lending and stays
    // empty.
    EXPECT_EQ(whileOut.Get(), nullptr);
}

TEST_F(ObjectPoolTest, ACreateStepThatMakesNothingLendsNothing) {
    int gets = 0;
    ObjectPool<GameObject> pool([] { return nullptr; }, [&](GameObject*) { ++gets; });
    EXPECT_EQ(pool.Get(), nullptr);
    // The lending step is skipped when there is no object, so it need not expect a null pointer.
    EXPECT_EQ(gets, 0);
}

}  // namespace
