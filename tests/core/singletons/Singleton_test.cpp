#include "core/singletons/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct Counted : Singleton<Counted> {
    static inline std::atomic<int> made{0};
    Counted() { ++made; }
    int payload = 7;
};

struct Disposable : Singleton<Disposable> {
    static inline int made = 0;
    static inline int disposed = 0;
    Disposable() { ++made; }
    void Dispose() { ++disposed; }
    bool alive = true;
};

struct RacedFirst : Singleton<RacedFirst> {
    static inline std::atomic<int> made{0};
    RacedFirst() { ++made; }
};

TEST(SingletonTest, TheInstanceIsMadeOnTheFirstReadAndKeptUntilDestroy) {
    Counted::Destroy();
    EXPECT_FALSE(Counted::HasInstance());
    EXPECT_EQ(Counted::made, 0) << "Destroy before first use makes nothing";

    std::shared_ptr<Counted> first = Counted::Instance();
    EXPECT_TRUE(Counted::HasInstance());
    EXPECT_EQ(Counted::Instance(), first);
    EXPECT_EQ(Counted::made, 1);

    Counted::Destroy();
    EXPECT_FALSE(Counted::HasInstance());
    EXPECT_EQ(first->payload, 7) << "an earlier holder keeps its object";
    std::shared_ptr<Counted> second = Counted::Instance();
    EXPECT_NE(second, first);
    EXPECT_EQ(Counted::made, 2);
}

TEST(SingletonTest, DestroyDisposesADisposableInstanceOnce) {
    Disposable::Destroy();
    EXPECT_EQ(Disposable::disposed, 0);
    std::shared_ptr<Disposable> held = Disposable::Instance();
    Disposable::Destroy();
    Disposable::Destroy();
    EXPECT_EQ(Disposable::disposed, 1);
    EXPECT_TRUE(held->alive);
    EXPECT_FALSE(Disposable::HasInstance());
}

TEST(SingletonTest, ConcurrentFirstReadsMakeOneInstance) {
    constexpr int threads = 8;
    std::latch start(threads);
    std::vector<std::shared_ptr<RacedFirst>> seen(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = RacedFirst::Instance();
        });
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(RacedFirst::made, 1);
    for (const auto& instance : seen)
        EXPECT_EQ(instance, seen[0]);
}

}  // namespace
