#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AssetCrateFixture.h"
#include "LogCapture.h"
#include "assets/AssetCrateManager.h"
#include "assets/AsyncFetchablesPrefabPool.h"
#include "assets/AsyncFetchablesPrefabPoolAutoDestroy.h"
#include "engine/loop/Time.h"
#include "engine/object/ObjectRef.h"
#include "engine/templates/ObjectTemplate.h"

using namespace engine;

namespace {

// The component the pooled instances are handled through.
class PoolItem final : public Behaviour {};

class ItemPool final : public AsyncFetchablesPrefabPool<PoolItem> {
  public:
    using AsyncFetchablesPrefabPool::AsyncFetchablesPrefabPool;
};

class ItemAutoPool final : public AsyncFetchablesPrefabPoolAutoDestroy<PoolItem> {
  public:
    using AsyncFetchablesPrefabPoolAutoDestroy::AsyncFetchablesPrefabPoolAutoDestroy;
    float DestroyTime() const override { return destroyTime; }
    float destroyTime = 1.0f;
};

// Returns an instance to the pool from its own destruction, as a screen torn down with its pool.
class Returner final : public Behaviour {
  public:
    Returner(IAsyncFetchablesPrefabPool<PoolItem>* pool, PoolItem* item, bool* taken)
        : pool_(pool), item_(item), taken_(taken) {}

  protected:
    void OnDestroy() override { *taken_ = pool_->TryReturn(item_); }

  private:
    IAsyncFetchablesPrefabPool<PoolItem>* pool_;
    PoolItem* item_;
    bool* taken_;
};

constexpr const char* kAddress = "Pools/Item.prefab";

class PrefabPoolTest : public assettest::AssetCrateTest {
  protected:
    void SetUp() override {
        AssetCrateTest::SetUp();
        registry_.Register<PoolItem>("PoolItem");
        Publish({Entry(kAddress, AssetType::ObjectTemplate,
                       R"({"root": {"name": "Item", "components": [
                             {"type": "Transform", "fields": {"localPosition": [1, 2, 0]}}, {"type": "PoolItem"}]}})")});
        GameObject::Create("AssetCrateManager")->AddComponent<AssetCrateManager>();
        parent_ = GameObject::Create("Screen")->transform();
        parent_->SetPosition({10.0f, 0.0f, 0.0f});
    }
    void TearDown() override {
        Time::SetTimeScale(1.0f);
        AssetCrateTest::TearDown();
    }

    template <class Pool>
    Pool* MakePool() {
        auto* pool = GameObject::Create("Pool")->AddComponent<Pool>(registry_);
        Task<void> init = pool->InitializeAsync(kAddress, AssetCrateReleaseLabel::Outgame);
        EXPECT_TRUE(RunUntilDone(init));
        EXPECT_EQ(FailureOf(init), nullptr);
        return pool;
    }
    // Frames of 0.1 s for `seconds` of game time.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            Frame(0.1);
    }

    Transform* parent_ = nullptr;
};

template <class Pool>
class BothPoolsTest : public PrefabPoolTest {};
using PoolKinds = ::testing::Types<ItemPool, ItemAutoPool>;
TYPED_TEST_SUITE(BothPoolsTest, PoolKinds);

}  // namespace

TYPED_TEST(BothPoolsTest, ANewInstanceIsBuiltUnderTheParentInItsLocalSpace) {
    auto* pool = this->template MakePool<TypeParam>();
    PoolItem* item = pool->Rent(this->parent_);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), this->parent_);
    EXPECT_EQ(item->transform()->position(), Vector3(11.0f, 2.0f, 0.0f));
    EXPECT_TRUE(item->gameObject()->activeInHierarchy());
}

TYPED_TEST(BothPoolsTest, ReturnedInstancesAreRentedAgainFirstInFirstOutAndAReturnTwiceParksOnce) {
    auto* pool = this->template MakePool<TypeParam>();
    PoolItem* a = pool->Rent(this->parent_);
    PoolItem* b = pool->Rent(this->parent_);
    PoolItem* c = pool->Rent(this->parent_);
    const ObjectRef<PoolItem> refToA(a);
    a->transform()->SetLocalPosition({5.0f, 5.0f, 0.0f});
    for (PoolItem* item : {a, b, a, c})
        EXPECT_TRUE(pool->TryReturn(item));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(refToA.Get(), nullptr) << "a returned instance gets a new handle";

    Transform* other = GameObject::Create("Other")->transform();
    EXPECT_EQ(pool->Rent(other), a);
    EXPECT_EQ(a->transform()->parent(), other);
    EXPECT_EQ(a->transform()->localPosition(), Vector3(5.0f, 5.0f, 0.0f))
        << "moved keeping its local placement";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool->Rent(other), b);
    EXPECT_EQ(pool->Rent(other), c);
    PoolItem* fresh = pool->Rent(other);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_NE(fresh, c);
}

TYPED_TEST(BothPoolsTest, AParkedInstanceDestroyedMeanwhileIsNeverRentedAgain) {
    auto* pool = this->template MakePool<TypeParam>();
    PoolItem* a = pool->Rent(this->parent_);
    PoolItem* b = pool->Rent(this->parent_);
    PoolItem* c = pool->Rent(this->parent_);
    for (PoolItem* item : {a, b, c})
        pool->TryReturn(item);
    Destroy(a->gameObject());
    this->Frame();
    // b's destruction is queued, not yet done.
    Destroy(b->gameObject());
    EXPECT_EQ(pool->Rent(this->parent_), c);
    PoolItem* fresh = pool->Rent(this->parent_);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, b);
    EXPECT_FALSE(pool->TryReturn(nullptr));
}

TYPED_TEST(BothPoolsTest, ADestroyedPoolTakesNothingBack) {
    auto* pool = this->template MakePool<TypeParam>();
    PoolItem* parked = pool->Rent(this->parent_);
    PoolItem* out = pool->Rent(this->parent_);
    pool->TryReturn(parked);
    bool taken = true;
    GameObject* screen = GameObject::Create("ScreenOfThePool", pool->transform());
    screen->AddComponent<Returner>(pool, out, &taken);
    Destroy(pool->gameObject());
    this->Frame();
    EXPECT_FALSE(taken);
    EXPECT_TRUE(out->gameObject()->activeSelf());
    EXPECT_EQ(out->transform()->parent(), this->parent_);
}

TYPED_TEST(BothPoolsTest, APoolDestroyedAloneDestroysTheComponentsOfItsParkedInstances) {
    auto* pool = this->template MakePool<TypeParam>();
    PoolItem* item = pool->Rent(this->parent_);
    GameObject* instance = item->gameObject();
    const ObjectRef<GameObject> instanceRef(instance);
    pool->TryReturn(item);
    GameObject* poolObject = pool->gameObject();
    Destroy(pool);
    this->Seconds(2.0f);
    ASSERT_NE(instanceRef.Get(), nullptr) << "the instance stays a child of the pool's object";
    EXPECT_EQ(instance->transform()->parent(), poolObject->transform());
    EXPECT_EQ(instance->GetComponent<PoolItem>(), nullptr);
}

TEST_F(PrefabPoolTest, WithoutATemplateOrItsComponentNothingIsRented) {
    testsupport::LogCapture log({"has no template", "no component of the pool's type", "Pools/None.prefab"});
    auto* pool = GameObject::Create("Pool")->AddComponent<ItemPool>(registry_);
    Task<void> init = pool->InitializeAsync("Pools/None.prefab", AssetCrateReleaseLabel::Outgame);
    ASSERT_TRUE(RunUntilDone(init));
    EXPECT_NE(FailureOf(init), nullptr);
    EXPECT_EQ(pool->Rent(parent_), nullptr);

    auto* bare = GameObject::Create("Pool")->AddComponent<ItemAutoPool>(registry_);
    bare->Initialize(
        std::make_shared<ObjectTemplate>(ObjectTemplate::Parse("Bare", R"({"root": {"name": "Bare"}})")));
    EXPECT_EQ(bare->Rent(parent_), nullptr);
    Frame();
    EXPECT_EQ(parent_->childCount(), 0) << "the instance without the component is destroyed";
    EXPECT_TRUE(log.Contains(LogType::Error, "has no template"));
    EXPECT_TRUE(log.Contains(LogType::Error, "no component of the pool's type"));
}

TEST_F(PrefabPoolTest, AParkedInstanceIsDestroyedAfterItsTimeUnlessRentedAndASecondReturnStartsNoTimer) {
    auto* pool = MakePool<ItemAutoPool>();
    PoolItem* a = pool->Rent(parent_);
    PoolItem* b = pool->Rent(parent_);
    const ObjectRef<GameObject> objectA(a->gameObject());
    const ObjectRef<GameObject> objectB(b->gameObject());
    pool->TryReturn(b);
    pool->TryReturn(a);
    Seconds(0.5f);
    EXPECT_TRUE(pool->TryReturn(a)) << "already parked";
    EXPECT_EQ(pool->Rent(parent_), b) << "rented before its time";
    Seconds(0.1f);
    pool->TryReturn(b);
    Seconds(0.5f);
    EXPECT_EQ(objectA.Get(), nullptr) << "a went at 1 s: its second return started no timer";
    EXPECT_NE(objectB.Get(), nullptr) << "b, returned again at 0.6 s, is there at 1.1 s";
    EXPECT_TRUE(pool->IsAnyCache());
    Seconds(0.6f);
    EXPECT_EQ(objectB.Get(), nullptr) << "b at 1.7 s";
    EXPECT_FALSE(pool->IsAnyCache());
}

TEST_F(PrefabPoolTest, ATimeOutTakesOnlyItsInstanceOutOfTheQueue) {
    auto* pool = MakePool<ItemAutoPool>();
    PoolItem* a = pool->Rent(parent_);
    PoolItem* b = pool->Rent(parent_);
    PoolItem* c = pool->Rent(parent_);
    const ObjectRef<GameObject> objectB(b->gameObject());
    pool->destroyTime = 10.0f;
    pool->TryReturn(a);
    pool->destroyTime = 1.0f;
    pool->TryReturn(b);
    pool->destroyTime = 10.0f;
    pool->TryReturn(c);
    Seconds(1.5f);
    EXPECT_EQ(objectB.Get(), nullptr);
    EXPECT_EQ(pool->Rent(parent_), a);
    EXPECT_EQ(pool->Rent(parent_), c);
    EXPECT_FALSE(pool->IsAnyCache()) << "the last parked instance was rented";
}

TEST_F(PrefabPoolTest, AtTimeScaleZeroOrWithoutADestroyTimeParkedInstancesStay) {
    auto* pool = MakePool<ItemAutoPool>();
    PoolItem* a = pool->Rent(parent_);
    const ObjectRef<GameObject> objectA(a->gameObject());
    pool->TryReturn(a);
    Time::SetTimeScale(0.0f);
    Seconds(3.0f);
    EXPECT_NE(objectA.Get(), nullptr);
    Time::SetTimeScale(1.0f);
    Seconds(1.1f);
    EXPECT_EQ(objectA.Get(), nullptr);
    EXPECT_FALSE(pool->IsAnyCache()) << "its timer destroyed the last parked instance";

    pool->destroyTime = 0.0f;
    PoolItem* kept = pool->Rent(parent_);
    const ObjectRef<GameObject> objectKept(kept->gameObject());
    pool->TryReturn(kept);
    Seconds(5.0f);
    EXPECT_NE(objectKept.Get(), nullptr);
    EXPECT_EQ(pool->Rent(parent_), kept);
}

TEST_F(PrefabPoolTest, ATemplateGivenToTheAutoDestroyPoolServesAsLoadedOne) {
    auto* pool = GameObject::Create("Pool")->AddComponent<ItemAutoPool>(registry_);
    pool->Initialize(std::make_shared<ObjectTemplate>(ObjectTemplate::Parse(
        "Given", R"({"root": {"name": "Given", "components": [{"type": "PoolItem"}]}})")));
    PoolItem* item = pool->Rent(parent_);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), "Given");
}
