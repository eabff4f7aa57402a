/*
 * Checks the hub that passes a published exception to its subscribers: their order, their removal,
 * the lifetime of what they receive, and subscribing from several threads. A handler is a pair of
 * object and method, or a free function, and two handlers built from the same parts are equal. The
 * subscriber list is static, so the fixture empties it after each test. Recorders share one list
 * of calls, which makes the order between subscribers visible.
 */
#include "core/errors/ExceptionHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/errors/KorvoCriticalException.h"
#include "core/errors/KorvoCriticalExceptionHandler.h"

namespace {

using Hub = ExceptionHandler<KorvoCriticalException>;
using Handler = Hub::HandleException;

// Records what it receives, tagged with its own name.
struct Recorder {
    std::string name;
    // Not owned; it points to the fixture's list, which has to outlive the recorder's
    // subscription.
    std::vector<std::string>* calls;

    void OnReceived(const Hub::ExceptionPtr& ex) {
        calls->push_back(name + ":" + (ex ? ex->what() : "none"));
    }
    // A second method, so that handlers can differ by method while the object is the same.
    void OnOther(const Hub::ExceptionPtr&) { calls->push_back(name + ":other"); }
};

// A free function has no object to write to, so its record lives here and TearDown clears it.
std::vector<std::string> freeCalls;
void FreeHandler(const Hub::ExceptionPtr& ex) {
    // Reads ex without a null check, so subscribe it only where a real exception is published.
    freeCalls.push_back(ex->what());
}

class ExceptionHandlerTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The recorders were locals of the test and are gone by now. Their handlers may still be
        // compared for removal, but must not be called.
        for (const Handler& h : Hub::HandleExceptionEvent())
            Hub::RemoveEvent(h);
        freeCalls.clear();
    }
    std::vector<std::string> calls;
};

TEST_F(ExceptionHandlerTest, PublishCallsEverySubscriberInSubscriptionOrder) {
    Recorder first{"first", &calls}, second{"second", &calls};
    // Subscribed in the opposite order to the names, so the expected result can only come from the
    // subscription order.
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(second));
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(first));
    Hub::RaiseEvent(Handler(&FreeHandler));

    Hub::Publish(ChangedDateException("date"));
    EXPECT_EQ(calls, (std::vector<std::string>{"second:date", "first:date"}));
    EXPECT_EQ(freeCalls, std::vector<std::string>{"date"});
}

TEST_F(ExceptionHandlerTest, PublishingWithoutSubscribersDoesNothing) {
    EXPECT_TRUE(Hub::HandleExceptionEvent().empty());
    EXPECT_NO_THROW(Hub::Publish(KorvoApiException("Login : error")));
    EXPECT_NO_THROW(Hub::Publish(Hub::ExceptionPtr()));
}

TEST_F(ExceptionHandlerTest, SubscribersReceiveTheDerivedTypeAndMayKeepIt) {
    Hub::ExceptionPtr kept;
    struct Keeper {
        Hub::ExceptionPtr* slot;
        void Keep(const Hub::ExceptionPtr& ex) { *slot = ex; }
    } keeper{&kept};
    Hub::RaiseEvent(Handler::Bind<&Keeper::Keep>(keeper));
    {
        KorvoMaintenanceException ex("m", "notice");
        // The exception ends with this block, so the pointer kept by the subscriber must refer to
        // a copy. That copy has to keep the derived type, or the dynamic_cast below would give
        // null.
        Hub::Publish(ex);
    }
    auto* maintenance = dynamic_cast<const KorvoMaintenanceException*>(kept.get());
    ASSERT_NE(maintenance, nullptr);
    EXPECT_EQ(maintenance->MaintenanceText(), "notice");
}

TEST_F(ExceptionHandlerTest, ARebuiltHandlerOnTheSameObjectAndMethodRemovesTheOneAdded) {
    Recorder a{"a", &calls}, b{"b", &calls};
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(a));
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(b));
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnOther>(a));
    Hub::RaiseEvent(Handler(&FreeHandler));

    Hub::RemoveEvent(Handler::Bind<&Recorder::OnReceived>(a));  // a new handler, equal to the first
    Hub::RemoveEvent(Handler(&FreeHandler));
    // Object b and method OnOther are each subscribed, but not together, and only the full pair
    // may match.
    Hub::RemoveEvent(Handler::Bind<&Recorder::OnOther>(b));  // never added: no change

    Hub::Publish(KorvoCriticalException("x"));
    EXPECT_EQ(calls, (std::vector<std::string>{"b:x", "a:other"}));
    EXPECT_TRUE(freeCalls.empty());
}

TEST_F(ExceptionHandlerTest, RemovingAHandlerAddedTwiceRemovesItsLastSubscription) {
    Recorder a{"a", &calls}, b{"b", &calls};
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(a));
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(b));
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(a));
    Hub::RemoveEvent(Handler::Bind<&Recorder::OnReceived>(a));
    Hub::Publish(KorvoCriticalException("x"));
    // The list was a, b, a. Removing the last entry leaves a, b; removing the first would have
    // left b, a.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x"}));
}

TEST_F(ExceptionHandlerTest, EachExceptionTypeHasItsOwnHub) {
    Recorder a{"a", &calls};
    Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(a));
    // Static members of a class template exist once for each type argument, so the subscription
    // above is not seen here.
    EXPECT_TRUE(ExceptionHandler<std::runtime_error>::HandleExceptionEvent().empty());
    ExceptionHandler<std::runtime_error>::Publish(std::runtime_error("other hub"));
    EXPECT_TRUE(calls.empty());

    // The named hub class shares the static members of the generic one.
    KorvoCriticalExceptionHandler::Publish(ChangedDateException("same hub"));
    EXPECT_EQ(calls, std::vector<std::string>{"a:same hub"});
}

TEST_F(ExceptionHandlerTest, ConcurrentSubscriptionsAreAllKept) {
    constexpr int kThreads = 8, kPerThread = 100;
    // All 800 recorders exist before the threads start, because a handler keeps its recorder's
    // address and a growing vector would move them. Separate objects also keep the handlers
    // unequal, so a removal hits exactly one.
    std::vector<Recorder> recorders(kThreads * kPerThread, Recorder{"r", &calls});
    std::vector<std::thread> threads;
    // t is captured by value, since the loop changes it while threads run. Thread 2, for example,
    // uses only recorders 200 to 299.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&recorders, t] {
            for (int i = 0; i < kPerThread; ++i)
                Hub::RaiseEvent(Handler::Bind<&Recorder::OnReceived>(recorders[t * kPerThread + i]));
        });
    for (std::thread& thread : threads)
        thread.join();
    // A subscription lost between two threads would leave fewer than 800.
    EXPECT_EQ(Hub::HandleExceptionEvent().size(), recorders.size());

    // The threads are already joined, and joining them again in the second loop would throw.
    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&recorders, t] {
            for (int i = 0; i < kPerThread; i += 2)
                Hub::RemoveEvent(Handler::Bind<&Recorder::OnReceived>(recorders[t * kPerThread + i]));
        });
    for (std::thread& thread : threads)
        thread.join();
    // Each thread removes its 50 even positions, so 400 of the 800 handlers have to remain.
    EXPECT_EQ(Hub::HandleExceptionEvent().size(), recorders.size() / 2);
}

}  // namespace
