// The out-game pools: an icon pool made the way each icon class's step makes it (its template by
// its loader attribute), whose returned icon is reused within 60 s and destroyed at 60 s; and the
// screen pools of the table's pooled screens.
#include <gtest/gtest.h>

#include "OutGameFixture.h"
#include "engine/loop/Time.h"
#include "outgame/core/pools/OutGamePoolBases.h"
#include "outgame/core/pools/OutGamePoolManager.h"

namespace {

using namespace outgamecoretest;

// Checks two kinds of pool obtained from the out-game pool manager: one that times out its
// returned objects and one that keeps them. SetUp publishes a test icon and a pooled screen, waits
// for the manager, then has it build an icon pool from the loader attribute below. The tests rent
// an object, return it and run simulated frames, so elapsed time is frame count times frame
// length. Objects are watched through ObjectRef, which reads null once they are destroyed.
class TestIcon final : public OutGamePartsLoaderBase<TestIcon> {
  public:
    static std::span<const OutGamePartsLoaderAttribute> LoaderAttributes() {
        // Static because the returned span only views the array. The key matches the one SetUp
        // passes to CreatePoolAsync, and the path is the tail of the published prefab path.
        static constexpr OutGamePartsLoaderAttribute attributes[] = {{"default", "Icons/TestIcon"}};
        return attributes;
    }
};

using TestIconPool = OutGameIconPoolAutoDestroy<TestIcon>;

class OutGamePoolManagerTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        registry_.Register<TestIcon>("TestIcon");
        Publish(
            {Entry("Assets/ProjectAssets/OutGame/UI/Icons/TestIcon.prefab", engine::AssetType::ObjectTemplate,
                   R"({"root": {"name": "TestIcon", "components": [{"type": "TestIcon"}]}})")});
        AddPooledScreen();
        Publish(screenEntries_);
        engine::Task<void> create = OutGamePoolManager::CreateInstance({});
        ASSERT_TRUE(FramesUntil([&] { return create.IsCompleted(); }));
        create.GetResult();
        pools_ = OutGamePoolManager::Instance();
        ASSERT_NE(pools_, nullptr);
        engine::Task<TestIconPool*> pool =
            pools_->CreatePoolAsync<TestIconPool, TestIcon>("TestIconPool", "default", {});
        ASSERT_TRUE(FramesUntil([&] { return pool.IsCompleted(); }));
        icons_ = pool.GetResult();
        ASSERT_NE(icons_, nullptr);
        parent_ = engine::GameObject::Create("Screen")->transform();
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest count before the cast truncates: 59 s gives 590 frames
        // and 1.2 s gives 12.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            Frame(0.1);
    }

    OutGamePoolManager* pools_ = nullptr;
    TestIconPool* icons_ = nullptr;
    engine::Transform* parent_ = nullptr;
};

TEST_F(OutGamePoolManagerTest, AReturnedIconIsReusedAt59SecondsAndDestroyedAt60) {
    EXPECT_EQ(icons_->gameObject()->name(), "TestIconPool");
    EXPECT_EQ(icons_->transform()->parent(), pools_->transform());
    EXPECT_EQ(icons_->DestroyTime(), 60.0f);
    TestIcon* icon = icons_->Rent(parent_);
    ASSERT_NE(icon, nullptr);
    const engine::ObjectRef<engine::GameObject> object(icon->gameObject());
    ASSERT_TRUE(icons_->TryReturn(icon));
    Seconds(59.0f);
    TestIcon* again = icons_->Rent(parent_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject(), object.Get()) << "reused with its pending destruction cancelled";
    // The second return starts a new minute. After the next 59 s, 118 s have passed since the
    // first return, so a destruction left pending from it would already have struck.
    ASSERT_TRUE(icons_->TryReturn(again));
    Seconds(59.0f);
    EXPECT_NE(object.Get(), nullptr);
    Seconds(1.2f);
    EXPECT_EQ(object.Get(), nullptr) << "destroyed 60 s after its return";
    EXPECT_FALSE(icons_->IsAnyCache());
}

TEST_F(OutGamePoolManagerTest, EachPooledScreenOfTheTableHasItsPoolThatKeepsAParkedScreen) {
    IOutGameScreenPool* pool = pools_->ScreenPool(MenuCategory::PartyEdit);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pools_->ScreenPool(MenuCategory::Home), nullptr);
    auto* component = dynamic_cast<engine::Component*>(pool);
    EXPECT_EQ(component->gameObject()->name(), "PooledScreenPool");
    EXPECT_FALSE(pool->HasParkedScreen()) << "only the template is loaded";
    OutGameCachedControllerBase* screen = pool->RentScreen(parent_);
    ASSERT_NE(screen, nullptr);
    const engine::ObjectRef<engine::GameObject> object(screen->gameObject());
    ASSERT_TRUE(pool->ReturnScreen(screen));
    // Frames of a third of a second (the longest frame there is), past the icons' minute.
    Frames(400, 1.0 / 3.0);
    // 400 frames of a third of a second are about 133 s, more than twice the icons' limit.
    EXPECT_NE(object.Get(), nullptr) << "a parked screen stays for the life of the scene";
    EXPECT_TRUE(pool->HasParkedScreen());
}

}  // namespace
