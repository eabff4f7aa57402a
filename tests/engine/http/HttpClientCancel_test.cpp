/*
 * Cancels requests and destroys clients at different stages of a transfer and checks that dropped
 * requests stay silent. Callbacks and handlers only count their calls, so a late or unwanted call
 * shows up as a wrong number. After a cancel, the tests send another request and poll it to its
 * end, which gives a wrong call the time to happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "HttpTestServer.h"
#include "engine/http/DownloadHandler.h"
#include "engine/http/HttpClient.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResult;
using engine::RequestId;

// Counts every call it gets; optionally runs an action on each chunk.
class CountingHandler : public engine::DownloadHandler {
  public:
    bool OnData(std::span<const std::byte>) override {
        ++chunks;
        // Runs while the client is delivering a chunk, so an action that calls the client
        // re-enters it in the middle of a transfer.
        if (onData) onData();
        return true;
    }
    void OnComplete(HttpResult) override { ++completes; }

    std::function<void()> onData;
    int chunks = 0;
    int completes = 0;
};

HttpRequest Get(const std::string& url, std::shared_ptr<engine::DownloadHandler> handler = nullptr) {
    HttpRequest request;
    request.url = url;
    request.downloadHandler = std::move(handler);
    return request;
}

// The parameter is true to cancel once the server holds the request, and false to cancel before
// the client has been polled at all.
class HttpClientCancel : public testsupport::WithHttpServer<testing::TestWithParam<bool>> {};

// Cancelled requests are dropped silently: their callback is never called, now or later.
TEST_P(HttpClientCancel, ACancelledRequestNeverCallsBack) {
    const bool cancelInFlight = GetParam();
    auto handler = std::make_shared<CountingHandler>();
    int cancelledCalls = 0;
    const RequestId held =
        client->Send(Get(server.Url("/hold"), handler), [&](const HttpResponse&) { ++cancelledCalls; });
    if (cancelInFlight) {
        ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return server.HeldArrivals() == 1; }));
    }

    // The request is removed at once, without a Poll: the active count is already 0, and a second
    // cancel of the same id finds nothing.
    EXPECT_TRUE(client->Cancel(held));
    EXPECT_EQ(client->ActiveCount(), 0u);
    EXPECT_FALSE(client->Cancel(held));

    // Later traffic completes while the cancelled request stays silent.
    std::optional<HttpResponse> other;
    client->Send(Get(server.Url("/hello")), [&](const HttpResponse& r) { other = r; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return other.has_value(); }));
    EXPECT_EQ(other->result, HttpResult::Success);
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(handler->completes, 0);
    EXPECT_EQ(server.HeldArrivals(), cancelInFlight ? 1 : 0)
        << "a request cancelled before Poll is never sent";
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientCancel, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WhileTheServerHoldsIt" : "BeforeTheFirstPoll";
                         });

using HttpClientLifetime = testsupport::WithHttpServer<>;

TEST_F(HttpClientLifetime, CancelOfAnUnknownOrFinishedRequestReturnsFalse) {
    EXPECT_FALSE(client->Cancel(HttpClient::kInvalidRequest));
    // No request has been sent yet, so this id cannot belong to one.
    EXPECT_FALSE(client->Cancel(12345));
    bool done = false;
    const RequestId id = client->Send(Get(server.Url("/hello")), [&](const HttpResponse&) { done = true; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return done; }));
    // Once its callback has run, a request is no longer known to the client, so cancelling late is
    // harmless and reports false.
    EXPECT_FALSE(client->Cancel(id));
}

TEST_F(HttpClientLifetime, AHandlerCancellingItsOwnRequestGetsNoFurtherCalls) {
    auto handler = std::make_shared<CountingHandler>();
    RequestId id = HttpClient::kInvalidRequest;
    bool cancelResult = false;
    // The hook reads id by reference, and id is assigned only when Send returns. This works
    // because data is delivered by polling and not inside Send; otherwise the hook would cancel
    // kInvalidRequest and cancelResult would stay false.
    handler->onData = [&] { cancelResult = client->Cancel(id); };
    int calls = 0;
    id = client->Send(Get(server.Url("/stream"), handler), [&](const HttpResponse&) { ++calls; });

    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return handler->chunks > 0; }));
    EXPECT_TRUE(cancelResult);
    EXPECT_EQ(client->ActiveCount(), 0u);
    bool otherDone = false;
    client->Send(Get(server.Url("/hello")), [&](const HttpResponse&) { otherDone = true; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return otherDone; }));
    // The stream's body takes more than one chunk, so a count of exactly 1 shows that delivery
    // stopped with the chunk in which the handler cancelled.
    EXPECT_EQ(handler->chunks, 1);
    EXPECT_EQ(handler->completes, 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientLifetime, DestroyingTheClientWithTransfersInFlightCallsNothing) {
    auto streaming = std::make_shared<CountingHandler>();
    auto held = std::make_shared<CountingHandler>();
    int calls = 0;
    auto count = [&](const HttpResponse&) { ++calls; };
    client->Send(Get(server.Url("/hold"), held), count);
    client->Send(Get(server.Url("/partial-stall"), streaming), count);
    // Both transfers must be under way before the client goes: one still waits for its response,
    // the other has received part of its body.
    ASSERT_TRUE(
        testsupport::PollUntil(*client, [&] { return server.HeldArrivals() == 1 && streaming->chunks > 0; }));
    client->Send(Get(server.Url("/hello")), count);  // never attached
    // The request that has not been polled yet counts as active too, so the destructor meets
    // requests in three different stages.
    EXPECT_EQ(client->ActiveCount(), 3u);

    client.reset();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(held->completes, 0);
    EXPECT_EQ(streaming->completes, 0);
    // A count of 1 is the test's own pointer. A higher one would mean that something still keeps
    // the handler alive after the client is gone.
    EXPECT_EQ(held.use_count(), 1) << "the client released its handlers";
    EXPECT_EQ(streaming.use_count(), 1);
}

TEST_F(HttpClientLifetime, TheClientMayBeDestroyedFromACompletionCallback) {
    int heldCalls = 0;
    client->Send(Get(server.Url("/hold")), [&](const HttpResponse&) { ++heldCalls; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return server.HeldArrivals() == 1; }));
    bool destroyed = false;
    client->Send(Get(server.Url("/hello")), [&](const HttpResponse&) {
        // The client is destroyed while its own Poll is still on the stack, so Poll must not touch
        // its members after this callback returns.
        client.reset();
        destroyed = true;
    });
    // The polling is written out here so that the client pointer, null once the callback has run,
    // is not used again. The deadline makes a lost response fail the test instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!destroyed && std::chrono::steady_clock::now() < deadline) {
        client->Poll();
        // Poll may just have destroyed the client, so the flag is checked again before Wait.
        if (!destroyed) client->Wait(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(heldCalls, 0);
}

}  // namespace
