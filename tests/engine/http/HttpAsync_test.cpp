/*
 * Awaits HTTP requests inside coroutines and checks the outcome each await delivers. Calling the
 * lambda runs the coroutine up to its co_await; polling the client then completes the request, or
 * cancelling the token ends it.
 */
#include <gtest/gtest.h>

#include "HttpTestServer.h"
#include "engine/http/HttpAsync.h"
#include "engine/task/Scheduler.h"

using namespace engine;

namespace {

class HttpAsyncTest : public testing::Test {
  protected:
    void SetUp() override { server_.Start(); }
    void TearDown() override {
        server_.Stop();
        // The main scheduler outlives the fixture, so work left pending is dropped before the next
        // test.
        Scheduler::Main().CancelAllPending();
    }
    HttpRequest Get(std::string_view path) {
        HttpRequest request;
        request.url = server_.Url(path);
        return request;
    }
    testsupport::HttpTestServer server_;
    HttpClient client_;
};

}  // namespace

TEST_F(HttpAsyncTest, AwaitsTheResponseOfEachResultClass) {
    struct Case {
        const char* path;
        HttpResult result;
        int status;
    };
    for (Case c : {Case{"/hello", HttpResult::Success, 200}, Case{"/missing", HttpResult::ProtocolError, 404},
                   Case{"/cut", HttpResult::DataProcessingError, 200}}) {
        SCOPED_TRACE(c.path);
        std::optional<HttpResponse> got;
        // The coroutine reaches its captures through the lambda object, so fetch must stay alive
        // until the task has finished.
        auto fetch = [&]() -> Task<void> { got = co_await SendAsync(client_, Get(c.path)); };
        Task<void> task = fetch();
        EXPECT_FALSE(got) << "completed inside the call";
        ASSERT_TRUE(testsupport::PollUntil(client_, [&] { return got.has_value(); }));
        // Error statuses and broken transfers arrive as ordinary responses, not as exceptions.
        EXPECT_EQ(got->result, c.result);
        EXPECT_EQ(got->statusCode, c.status);
    }
}

TEST_F(HttpAsyncTest, ACancelledTokenStopsTheTransferAndEndsTheAwait) {
    CancellationTokenSource source;
    bool canceled = false;
    auto fetch = [&]() -> Task<void> {
        try {
            co_await SendAsync(client_, Get("/hold"), source.Token());
        } catch (const OperationCanceledException&) {
            canceled = true;
        }
    };
    Task<void> task = fetch();
    // Waits until the server holds the request, so the cancel hits a transfer in flight.
    ASSERT_TRUE(testsupport::PollUntil(client_, [&] { return server_.HeldArrivals() == 1; }));
    source.Cancel();
    EXPECT_FALSE(canceled) << "resumed inside Cancel()";
    // Resumes the cancelled await, which then throws at the co_await.
    Scheduler::Main().DrainCanceled();
    EXPECT_TRUE(canceled);
    EXPECT_EQ(client_.ActiveCount(), 0u);
}
