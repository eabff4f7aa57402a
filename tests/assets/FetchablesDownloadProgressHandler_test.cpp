#include "assets/FetchablesDownloadProgressHandler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Hub = FetchablesDownloadProgressHandler;

Hub::Listener Recorder(std::vector<std::string>& calls, const std::string& name) {
    return std::make_shared<const Hub::HandleProgress>([&calls, name](std::int64_t total, std::int64_t done) {
        calls.push_back(name + ":" + std::to_string(done) + "/" + std::to_string(total));
    });
}

TEST(FetchablesDownloadProgressHandlerTest, PublishCallsTheListenersOfThatMomentInSubscriptionOrder) {
    std::vector<std::string> calls;
    Hub::Publish(10, 1);  // nobody listens
    const Hub::Listener a = Recorder(calls, "a");
    const Hub::Listener b = Recorder(calls, "b");
    Hub::RaiseEvent(a);
    Hub::RaiseEvent(b);
    Hub::RaiseEvent(a);
    Hub::Publish(100, 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:40/100", "b:40/100", "a:40/100"}));

    calls.clear();
    Hub::RemoveEvent(a);  // the last subscription of a
    Hub::Publish(100, 50);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:50/100", "b:50/100"}));

    calls.clear();
    Hub::RemoveEvent(a);
    Hub::RemoveEvent(a);  // not subscribed any more: nothing
    Hub::RemoveEvent(b);
    Hub::Publish(100, 100);
    EXPECT_TRUE(calls.empty());
}

TEST(FetchablesDownloadProgressHandlerTest, AThrowingListenerStopsThePublication) {
    std::vector<std::string> calls;
    const Hub::Listener thrower = std::make_shared<const Hub::HandleProgress>(
        [](std::int64_t, std::int64_t) { throw std::runtime_error("gauge"); });
    const Hub::Listener after = Recorder(calls, "after");
    Hub::RaiseEvent(thrower);
    Hub::RaiseEvent(after);
    EXPECT_THROW(Hub::Publish(1, 1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    Hub::RemoveEvent(thrower);
    Hub::RemoveEvent(after);
}

TEST(FetchablesDownloadProgressHandlerTest, SubscriptionsFromManyThreadsAreNeverLost) {
    std::atomic<int> calls{0};
    const Hub::Listener counter =
        std::make_shared<const Hub::HandleProgress>([&calls](std::int64_t, std::int64_t) { ++calls; });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                Hub::RaiseEvent(counter);
        });
    for (auto& thread : threads)
        thread.join();
    Hub::Publish(1, 1);
    EXPECT_EQ(calls.load(), 1000);
    threads.clear();
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i)
                Hub::RemoveEvent(counter);
        });
    for (auto& thread : threads)
        thread.join();
    calls = 0;
    Hub::Publish(1, 1);
    EXPECT_EQ(calls.load(), 0);
}

}  // namespace
