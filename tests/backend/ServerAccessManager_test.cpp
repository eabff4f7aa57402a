/*
 * Checks how the facade turns the end of an endpoint call into a bool or an exception, and how
 * overlapping calls hold the loading indicator. A ScriptedEndpoint stays suspended until the test
 * ends it, which makes overlap and timing exact. The usual order is RequestAsync, then Succeed,
 * Fail or Raise, then Frame so that the facade and the indicator catch up, and only then reading
 * the task. The indicator records each switch it is given, so its lists show repeated or missing
 * switches.
 */
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "engine/object/Object.h"

using backendtest::FailureOf;

namespace {

// An endpoint whose call ends when the test says so: a success, a let-through failure, or an
// exception.
class ScriptedEndpoint final : public IRequestAPI {
  public:
    // Suspends until End runs, then acts on the stored outcome. An exception takes precedence;
    // otherwise a failure goes to the callback, if there is one, and the task ends normally.
    engine::Task<void> Request(FailedAction failedAction, const IRequestParameter&,
                               engine::CancellationToken token) override {
        ++calls;
        // A cancelled token ends this wait with an exception, so the outcome below is not looked
        // at.
        co_await done_.Wait(token);
        if (failure_) std::rethrow_exception(failure_);
        // The error passed on is null, so a callback used with this endpoint must not read it
        // unchecked.
        if (!success_ && failedAction) failedAction(nullptr);
    }
    bool IsSuccess() const override { return success_; }

    void Succeed() { End(true, nullptr); }
    void Fail() { End(false, nullptr); }
    void Raise(std::exception_ptr failure) { End(false, std::move(failure)); }

    int calls = 0;

  private:
    // The outcome is stored before done_ is completed, because completing it may resume Request,
    // which reads both fields.
    void End(bool success, std::exception_ptr failure) {
        success_ = success;
        failure_ = std::move(failure);
        done_.TrySetResult();
    }
    engine::CompletionSource<void> done_;
    // Starts as true, so an endpoint that is cancelled before End still reports success.
    bool success_ = true;
    std::exception_ptr failure_;
};

class ServerAccessManagerTest : public backendtest::BackendClientTest {};

}  // namespace

// Both calls hold the indicator, and the holds go from 2 to 1 to 0. Only the first and the last
// step switch it, so the recorded list is {true, false} rather than one pair per call.
TEST_F(ServerAccessManagerTest, OverlappingCallsEachGetTheirOwnResultAndHoldTheIndicatorUntilTheLastEnds) {
    ScriptedEndpoint first, second;
    auto one = facade_->RequestAsync(first);
    auto two = facade_->RequestAsync(second);
    Frame();
    EXPECT_TRUE(facade_->IsLoding());
    EXPECT_EQ(indicator_->loading, std::vector<bool>{true});
    // The indicator learnt the unlocked state when it was installed.
    EXPECT_EQ(indicator_->backKey, (std::vector<bool>{false, true}));

    first.Fail();
    Frame();
    // Stops the test if the call is still pending, so that GetResult is read only from a finished
    // task.
    ASSERT_TRUE(one.IsCompleted());
    EXPECT_FALSE(one.GetResult());
    EXPECT_FALSE(facade_->IsSuccess());
    // The other call still runs: the indicator and the back-key lock stay.
    EXPECT_TRUE(facade_->IsLoding());
    EXPECT_EQ(indicator_->loading, std::vector<bool>{true});

    second.Succeed();
    Frame();
    ASSERT_TRUE(two.IsCompleted());
    EXPECT_TRUE(two.GetResult());
    EXPECT_TRUE(facade_->IsSuccess());
    EXPECT_FALSE(facade_->IsLoding());
    EXPECT_EQ(indicator_->loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(indicator_->backKey, (std::vector<bool>{false, true, false}));
}

// A maintenance exception is absorbed and gives false, while a runtime_error comes out of the task
// unchanged.
TEST_F(ServerAccessManagerTest, ACriticalExceptionBecomesFalseAndAnyOtherFailureReachesTheCaller) {
    ScriptedEndpoint critical;
    auto maintenance = facade_->RequestAsync(critical);
    critical.Raise(std::make_exception_ptr(KorvoMaintenanceException("notice")));
    Frame();
    ASSERT_TRUE(maintenance.IsCompleted());
    EXPECT_FALSE(maintenance.GetResult());
    EXPECT_FALSE(facade_->IsLoding());

    ScriptedEndpoint faulty;
    // The third argument asks the facade to keep the hold after the call. The endpoint raises, so
    // that request must not be honoured.
    auto other = facade_->RequestAsync(faulty, {}, true);
    faulty.Raise(std::make_exception_ptr(std::runtime_error("broken")));
    Frame();
    EXPECT_EQ(FailureOf(other), "broken");
    EXPECT_FALSE(facade_->IsSuccess());
    // A call that raises releases its hold even when the caller asked to keep it.
    EXPECT_FALSE(facade_->IsLoding());
}

TEST_F(ServerAccessManagerTest, ACancelledCallRaisesTheCancellationAndIsNoSuccess) {
    // A successful call first makes IsSuccess true. Without it, the false expected after the
    // cancellation could simply be an old value.
    ScriptedEndpoint earlier;
    auto succeeded = facade_->RequestAsync(earlier);
    earlier.Succeed();
    Frame();
    ASSERT_TRUE(facade_->IsSuccess());

    engine::CancellationTokenSource source;
    ScriptedEndpoint endpoint;
    auto call = facade_->RequestAsync(endpoint, {}, false, source.Token());
    source.Cancel();
    Frame();
    EXPECT_EQ(FailureOf(call), "the operation was canceled");
    EXPECT_FALSE(facade_->IsSuccess());
    EXPECT_FALSE(facade_->IsLoding());
}

// The kept hold survives both ways of returning, true after a success and false after a critical
// exception. It does not survive a call that raises to its caller.
TEST_F(ServerAccessManagerTest, AContinuedCallHandsItsHoldToTheCallerWhenItReturns) {
    for (bool endsCritically : {false, true}) {
        SCOPED_TRACE(endsCritically);
        ScriptedEndpoint endpoint;
        auto call = facade_->RequestAsync(endpoint, {}, true);
        if (endsCritically) {
            endpoint.Raise(std::make_exception_ptr(KorvoPlayerBannedException()));
        } else {
            endpoint.Succeed();
        }
        Frame();
        ASSERT_TRUE(call.IsCompleted());
        EXPECT_EQ(call.GetResult(), !endsCritically);
        EXPECT_TRUE(facade_->IsLoding());
        // A further frame after the call has ended shows that the indicator stays on because of
        // the hold, not because of a late update.
        Frame();
        EXPECT_EQ(indicator_->loading.back(), true);
        // Gives back the single hold the call left behind. The second pass of the loop relies on
        // the count being 0 again.
        facade_->SetNowLoading(false);
        EXPECT_FALSE(facade_->IsLoding());
        Frame();
        EXPECT_EQ(indicator_->loading.back(), false);
    }
    // Releasing more than was held changes nothing.
    facade_->SetNowLoading(false);
    EXPECT_FALSE(facade_->IsLoding());
}

// The indicator is on while either the debug flag or a call wants it, but IsLoding speaks for the
// calls alone.
TEST_F(ServerAccessManagerTest, TheIndicatorFollowsTheDebugFlagTooAndSwitchesOnlyOnChanges) {
    facade_->SetDebugNowLodingDisplay(true);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(indicator_->loading, std::vector<bool>{true});
    EXPECT_FALSE(facade_->IsLoding());

    ScriptedEndpoint endpoint;
    auto call = facade_->RequestAsync(endpoint);
    // The call already holds the indicator when the flag goes off, so there is no gap and no extra
    // switch is recorded.
    facade_->SetDebugNowLodingDisplay(false);
    Frame();
    EXPECT_EQ(indicator_->loading, std::vector<bool>{true});
    endpoint.Succeed();
    Frame();
    Frame();
    EXPECT_EQ(indicator_->loading, (std::vector<bool>{true, false}));
}

// Fail hands a null error to the callback it was given, so getting false instead of an exception
// also depends on the default callback accepting null.
TEST_F(ServerAccessManagerTest, TheDefaultFailureCallbackIsPassedWhenTheCallerGivesNone) {
    ScriptedEndpoint endpoint;
    auto call = facade_->RequestAsync(endpoint);
    endpoint.Fail();
    Frame();
    EXPECT_FALSE(call.GetResult());
}

TEST_F(ServerAccessManagerTest, ACallEndsWhenTheFacadeIsDestroyed) {
    ScriptedEndpoint endpoint;
    auto call = facade_->RequestAsync(endpoint);
    Frame();
    // The test does not end the endpoint, so the call can complete only through the cancellation
    // that the destruction brings about.
    engine::Destroy(facade_->gameObject());
    Frame();
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(FailureOf(call), "the operation was canceled");
}
