/*
 * Checks the bounds the HTTP client puts on a response, and that waits with huge timeouts still
 * return. Tables of cases set a body limit or ask the test server for a given number and size of
 * headers. Going over a bound ends the request with DataProcessingError and an error text naming
 * the bound, and drops what had been received. Bodies streamed to a handler are not bounded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "HttpTestServer.h"
#include "engine/http/DownloadHandler.h"
#include "engine/http/HttpClient.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResult;
using testsupport::HttpTestServer;

// Counts the bytes streamed to it.
class ByteCountingHandler : public engine::DownloadHandler {
  public:
    bool OnData(std::span<const std::byte> data) override {
        received += data.size();
        return true;
    }
    std::size_t received = 0;
};

struct BodyLimitCase {
    const char* name;
    const char* path;
    // Largest body the client may keep in the response; a body of exactly this size is still
    // accepted.
    std::size_t maxBodyBytes;
    // When true the body goes to a handler and is not kept, so the limit does not apply.
    bool toHandler;
    HttpResult result;
    long status;
};

// "/hello" answers with the 11 bytes "hello world", so a limit of 11 passes and 10 fails. In the
// row with status 500 the exceeded limit decides the result, DataProcessingError, and not the
// error status. A limit of 0 still accepts an empty body.
const BodyLimitCase kBodyLimits[] = {
    {"BodyExactlyAtTheLimitIsKept", "/hello", 11, false, HttpResult::Success, 200},
    {"BodyOneByteOverTheLimit", "/hello", 10, false, HttpResult::DataProcessingError, 200},
    {"LongBodyWithLength", "/stream", 1000, false, HttpResult::DataProcessingError, 200},
    {"LongChunkedBody", "/stream-chunked", 1000, false, HttpResult::DataProcessingError, 200},
    {"ErrorStatusBody", "/broken", 5, false, HttpResult::DataProcessingError, 500},
    {"NoBodyAllowedButEmptyBody", "/empty", 0, false, HttpResult::Success, 200},
    {"StreamedBodyIsNotBounded", "/stream", 1000, true, HttpResult::Success, 200},
};

class HttpClientBodyLimit : public testsupport::WithHttpServer<testing::TestWithParam<BodyLimitCase>> {};

TEST_P(HttpClientBodyLimit, AKeptBodyBeyondTheLimitEndsTheRequestAndIsDropped) {
    const BodyLimitCase& c = GetParam();
    HttpRequest request;
    request.url = server.Url(c.path);
    request.maxBodyBytes = c.maxBodyBytes;
    auto handler = std::make_shared<ByteCountingHandler>();
    // The handler is attached only in the streamed case; in the others the body is kept in the
    // response.
    if (c.toHandler) request.downloadHandler = handler;

    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));

    EXPECT_EQ(response->result, c.result) << response->error;
    EXPECT_EQ(response->statusCode, c.status);
    EXPECT_LE(response->body.size(), c.maxBodyBytes);
    if (c.result == HttpResult::Success) {
        EXPECT_TRUE(response->error.empty()) << response->error;
    } else {
        // Not even the part that fitted within the limit is kept, so a caller cannot take a
        // shortened body for a whole one. The status code is still reported.
        EXPECT_TRUE(response->body.empty());
        EXPECT_NE(response->error.find("body too large"), std::string::npos) << response->error;
    }
    if (c.toHandler) {
        EXPECT_EQ(handler->received, HttpTestServer::kStreamSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientBodyLimit, testing::ValuesIn(kBodyLimits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HttpRequestDefaults, KeepBodiesUpTo64MiB) {
    // 64 shifted left by 20 is 67,108,864 bytes. The braces make the shift happen in size_t.
    EXPECT_EQ(HttpRequest().maxBodyBytes, std::size_t{64} << 20);
}

// count is how many extra headers the server is asked for, and size is the length of each one's
// value.
struct HeaderLimitCase {
    const char* name;
    int count;
    int size;
    const char* error;  // nullptr: the request succeeds
};

// The server adds a few headers of its own (Content-Length, Content-Type, Keep-Alive, ...).
const HeaderLimitCase kHeaderLimits[] = {
    {"ManyHeadersBelowTheCount", 150, 10, nullptr},
    {"MoreHeadersThanTheCount", 250, 10, "too many response headers"},
    {"FewHeadersOfTooManyBytes", 130, 2100, "response headers too large"},
};

class HttpClientHeaderLimit : public testsupport::WithHttpServer<testing::TestWithParam<HeaderLimitCase>> {};

// Each failing case trips one bound only. 250 headers of 10 bytes are too many but carry just
// 2,500 bytes of values. 130 headers of 2,100 bytes are fewer than the 150 that pass, but their
// values add up to 273,000 bytes.
TEST_P(HttpClientHeaderLimit, ResponseHeadersBeyondTheBoundsEndTheRequestAndAreDropped) {
    const HeaderLimitCase& c = GetParam();
    HttpRequest request;
    request.url = server.Url("/headers?count=" + std::to_string(c.count) + "&size=" + std::to_string(c.size));

    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));

    if (!c.error) {
        EXPECT_EQ(response->result, HttpResult::Success) << response->error;
        EXPECT_EQ(response->body, "with headers");
        // The extra headers are numbered from 0, so for 150 of them the last is "X-Extra-149".
        // Finding it with its full length shows that the list was not cut off.
        const std::string last = "X-Extra-" + std::to_string(c.count - 1);
        ASSERT_NE(response->GetHeader(last), nullptr);
        EXPECT_EQ(response->GetHeader(last)->size(), static_cast<std::size_t>(c.size));
    } else {
        EXPECT_EQ(response->result, HttpResult::DataProcessingError) << response->error;
        EXPECT_NE(response->error.find(c.error), std::string::npos) << response->error;
        // Headers that arrived before the bound was reached are dropped as well.
        EXPECT_TRUE(response->headers.empty());
        EXPECT_TRUE(response->body.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientHeaderLimit, testing::ValuesIn(kHeaderLimits),
                         [](const auto& info) { return std::string(info.param.name); });

class HttpClientWait : public testsupport::WithHttpServer<> {};

TEST_F(HttpClientWait, AHugeWaitWithNothingInFlightReturnsAtOnce) {
    // Such timeouts overflow easily: this one does not fit when converted to nanoseconds, and the
    // 876,000 hours below are about 3.15 trillion milliseconds, far beyond a 32-bit int. With no
    // request in flight there is nothing to wait for, so both calls must return.
    client->Wait(std::chrono::milliseconds::max());
    client->Wait(std::chrono::hours(24 * 365 * 100));
    EXPECT_EQ(client->ActiveCount(), 0u);
}

TEST_F(HttpClientWait, AHugeWaitEndsAtTheTransfersActivity) {
    HttpRequest request;
    request.url = server.Url("/hello");
    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    // Each wait returns when the transfer moves (or libcurl's own timers are due), so this ends.
    while (!response) {
        // The first Wait comes before any Poll, so it must return even for a request that has only
        // been queued. Poll then runs the callback that fills response and ends the loop.
        client->Wait(std::chrono::milliseconds::max());
        client->Poll();
    }
    EXPECT_EQ(response->result, HttpResult::Success) << response->error;
    EXPECT_EQ(response->body, "hello world");
}

}  // namespace
