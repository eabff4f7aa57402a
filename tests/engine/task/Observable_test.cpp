/*
 * Checks who hears a value from a Subject or ReactiveProperty, in which order, and when an
 * observer stops being called. Values are delivered inside OnNext or the assignment itself, so the
 * tests read their records straight afterwards without a scheduler pass. Several observers act
 * during a notification, by subscribing, disposing, assigning or freeing the subject, to pin what
 * the observers after them still receive. Others cover coroutines waiting for the next value and
 * observers that throw.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "SchedulerFixture.h"
#include "engine/task/ReactiveProperty.h"
#include "engine/task/Subject.h"

using namespace engine;
using tasktest::SchedulerTest;

TEST_F(SchedulerTest, ReactivePropertyPublishesEveryAssignment) {
    ReactiveProperty<bool> flag(false);
    std::vector<bool> seen;
    Subscription sub = flag.Subscribe([&](bool v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty()) << "Subscribe does not replay the current value";
    flag = true;
    // Assigning the value already held is published as well, so true is recorded twice.
    flag = true;
    flag = false;
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
    sub.Dispose();
    flag = true;
    EXPECT_EQ(seen.size(), 3u);

    std::vector<bool> withCurrent;
    // Calls the observer with the current value, true, during the subscription itself.
    Subscription sub2 = flag.SubscribeWithCurrent([&](bool v) { withCurrent.push_back(v); });
    EXPECT_EQ(withCurrent, (std::vector<bool>{true}));
    flag.Dispose();
    flag = false;
    EXPECT_EQ(withCurrent.size(), 1u) << "Dispose ends every subscription";
}

TEST_F(SchedulerTest, SubjectNotifiesInSubscriptionOrderAndNewObserversHearTheNextValue) {
    Subject<int> subject;
    std::vector<int> log;
    Subscription late;
    Subscription a = subject.Subscribe([&](int v) {
        log.push_back(v);
        // The new observer joins while 1 is being delivered and misses it. On 2 it comes after
        // both earlier observers and records 102.
        if (v == 1) late = subject.Subscribe([&](int w) { log.push_back(100 + w); });
    });
    Subscription b = subject.Subscribe([&](int v) { log.push_back(10 + v); });
    subject.OnNext(1);
    EXPECT_EQ(log, (std::vector<int>{1, 11}));
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<int>{1, 11, 2, 12, 102}));

    bool completed = false;
    Subscription c = subject.Subscribe([](int) {}, [&] { completed = true; });
    subject.OnCompleted();
    EXPECT_TRUE(completed);
    // After completion a value reaches nobody: the log stays at the five entries recorded for 1
    // and 2.
    subject.OnNext(3);
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(SchedulerTest, ASubscriptionOutlivingItsSourceIsHarmless) {
    Subscription sub;
    {
        Subject<int> subject;
        sub = subject.Subscribe([](int) {});
    }
    // The subject is already destroyed here, so Dispose has to cope with a source that is gone.
    sub.Dispose();
    SUCCEED();
}

TEST_F(SchedulerTest, WaitAsyncGetsTheNextAssignment) {
    ReactiveProperty<int> value(0);
    int got = -1;
    auto waiter = [&]() -> Task<void> { got = co_await value.WaitAsync(); };
    // The coroutine runs up to its co_await within this call, so it is already waiting when 5 is
    // assigned. The value 0 held until then is not delivered to it.
    Task<void> task = waiter();
    EXPECT_EQ(got, -1);
    value = 5;
    // The waiter resumes inside the assignment; no pass is needed.
    EXPECT_EQ(got, 5);
}

TEST_F(SchedulerTest, AnObserverDisposedDuringANotificationIsNotCalledAfterwards) {
    Subject<int> subject;
    std::vector<std::string> log;
    Subscription second;
    auto heard = std::make_unique<int>(0);  // state the second observer points at
    Subscription first = subject.Subscribe([&](int) {
        log.push_back("first");
        // second is next in line for the value being delivered. A call after this point would
        // write through a pointer to the int freed below.
        second.Dispose();
        heard.reset();  // what the disposed observer used is gone
    });
    second = subject.Subscribe([&, target = heard.get()](int v) {
        log.push_back("second");
        *target += v;
    });
    subject.OnNext(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));

    // The same rule holds for completion: an observer disposed by an earlier one no longer hears
    // it.
    Subject<int> completing;
    std::vector<std::string> completions;
    Subscription b;
    Subscription a = completing.Subscribe([](int) {},
                                          [&] {
                                              completions.push_back("a");
                                              b.Dispose();
                                          });
    b = completing.Subscribe([](int) {}, [&] { completions.push_back("b"); });
    completing.OnCompleted();
    EXPECT_EQ(completions, (std::vector<std::string>{"a"}));
}

TEST_F(SchedulerTest, ASubjectFreedByItsObserverDuringANotificationIsHarmless) {
    auto subject = std::make_unique<Subject<int>>();
    int calls = 0;
    Subscription first = subject->Subscribe([&](int) {
        ++calls;
        // Destroys the subject while its own OnNext is running, so the notification must end
        // without using the subject again.
        subject.reset();
    });
    Subscription second = subject->Subscribe([&](int) { ++calls; });
    bool canceled = false;
    auto waiter = [&]() -> Task<void> {
        try {
            co_await subject->WaitNextAsync();
        } catch (const OperationCanceledException&) {
            canceled = true;
        }
    };
    // Starts the wait before the value is sent. The first observer frees the subject before 7
    // reaches the waiter, which therefore ends with a cancellation instead of the value.
    Task<void> task = waiter();
    subject->OnNext(7);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(calls, 1) << "a disposed subject calls no further observer";
    EXPECT_TRUE(canceled) << "a subject freed before delivering the value cancels its waiters";
}

TEST_F(SchedulerTest, AnAssignmentFromInsideANotificationReachesEveryObserverOnceWithItsOwnValue) {
    ReactiveProperty<int> property(0);
    std::vector<int> first;
    std::vector<int> second;
    Subscription a = property.Subscribe([&](int v) {
        first.push_back(v);
        // Assigns 2 while 1 is still being delivered and before b has heard it. The condition
        // keeps the delivery of 2 from assigning again.
        if (v == 1) property = 2;
    });
    Subscription b = property.Subscribe([&](int v) { second.push_back(v); });
    property = 1;
    EXPECT_EQ(property.Value(), 2);
    EXPECT_EQ(first, (std::vector<int>{1, 2}));
    // The test leaves open whether b hears 1 or 2 first, so the values are sorted before
    // comparing; a lost or repeated one would still show.
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<int>{1, 2})) << "each assigned value is heard once, none twice";
}

TEST_F(SchedulerTest, AThrowingObserverIsLoggedAndEveryOtherObserverIsStillNotified) {
    ReactiveProperty<bool> paused(false);
    Subject<int> subject;
    std::vector<std::string> heard;
    // Subscribed ahead of b, so its exception comes before b has been called and must not keep the
    // value from it.
    Subscription a = paused.Subscribe([](bool) { throw std::runtime_error("observer of the flag failed"); });
    Subscription b = paused.Subscribe([&](bool v) { heard.push_back(v ? "paused" : "resumed"); });
    Subscription c = subject.Subscribe([](int) { throw std::logic_error("observer of the subject failed"); },
                                       [] { throw std::logic_error("completion observer failed"); });
    Subscription d = subject.Subscribe([&](int v) { heard.push_back(std::to_string(v)); },
                                       [&] { heard.push_back("completed"); });
    testsupport::LogCapture log(
        {"observer of the flag failed", "observer of the subject failed", "completion observer failed"});
    paused = true;
    subject.OnNext(4);
    subject.OnCompleted();
    EXPECT_EQ(heard, (std::vector<std::string>{"paused", "4", "completed"}));
    // One exception each from the assignment, the value and the completion.
    EXPECT_EQ(log.OfType(LogType::Exception).size(), 3u);
}
