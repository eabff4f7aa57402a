/*
 * Runs HttpClient against live loopback endpoints and checks what its callback receives. In every
 * test Send queues a request, polling drives the transfer, and the callback stores the response in
 * a local that ends the polling loop. The table-driven suites give each row its own server and
 * client, so recorded requests and active counts start at zero. Request-side checks then read what
 * the server recorded, or the raw bytes where order and spelling matter.
 */
#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "HttpTestServer.h"
#include "support/LogCapture.h"

namespace {

using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResult;
using testsupport::HttpTestServer;

// The leak checks search error texts for the piece "sk-very-secret", so that piece has to remain
// part of this value. Without it those checks would pass whatever the client wrote.
constexpr const char* kSecret = "Bearer sk-very-secret-token-42";

// A row without a body value skips the body check, which suits transfers that break off midway,
// while "" demands an empty body. The two timeouts come last with defaults, so a row names them
// only when it tests them.
struct OutcomeCase {
    const char* name;
    const char* path;  // nullptr: a port where nothing listens
    HttpResult result;
    long status;
    std::optional<std::string> body;
    std::chrono::seconds stallTimeout = HttpRequest::kDefaultStallTimeout;
    std::chrono::milliseconds totalTimeout{0};
};

// Both /stall rows meet the same silent server, but each leaves only one limit within reach: a 1 s
// stall timeout in the first, a 1000 ms total against a 60 s stall timeout in the second. They
// still expect status 200 because the headers arrive before the silence.
const OutcomeCase kOutcomes[] = {
    {"SuccessWithBodyAndHeaders", "/hello", HttpResult::Success, 200, "hello world"},
    {"RedirectIsFollowedToTheFinalBody", "/redirect", HttpResult::Success, 200, "hello world"},
    {"RefusedConnection", nullptr, HttpResult::ConnectionError, 0, ""},
    {"NotFoundStatus", "/missing", HttpResult::ProtocolError, 404, "not here"},
    {"ServerErrorStatus", "/broken", HttpResult::ProtocolError, 500, "server fault"},
    {"BodyShorterThanAnnounced", "/cut", HttpResult::DataProcessingError, 200, std::nullopt},
    {"StallAfterHeaders", "/stall", HttpResult::ConnectionError, 200, std::nullopt, std::chrono::seconds(1)},
    {"TotalTimeout", "/stall", HttpResult::ConnectionError, 200, std::nullopt, std::chrono::seconds(60),
     std::chrono::milliseconds(1000)},
};

// Wrapping TestWithParam in WithHttpServer gives the row's parameter and a started server in one
// fixture.
class HttpClientOutcome : public testsupport::WithHttpServer<testing::TestWithParam<OutcomeCase>> {};

TEST_P(HttpClientOutcome, ReportsTheResultClassStatusAndBodyWithoutLeakingHeaderValues) {
    const OutcomeCase& c = GetParam();
    // Lives until the test ends, so the port stays reserved and keeps refusing for the whole
    // transfer.
    testsupport::RefusingEndpoint nothingListening;
    HttpRequest request;
    request.url = c.path ? server.Url(c.path) : nothingListening.Url();
    // Sent in every row, including the failing ones, so that each error text has a header value it
    // could leak.
    request.SetHeader("Authorization", kSecret);
    request.stallTimeout = c.stallTimeout;
    request.totalTimeout = c.totalTimeout;

    std::optional<HttpResponse> response;
    // Counted apart from the response, because a second callback would simply overwrite the
    // optional and go unnoticed.
    int calls = 0;
    client->Send(request, [&](const HttpResponse& r) {
        ++calls;
        response = r;
    });
    // The request already counts as active before the first Poll, and the check after completion
    // expects it to be gone again.
    EXPECT_EQ(client->ActiveCount(), 1u);
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));

    EXPECT_EQ(response->result, c.result) << engine::ToString(response->result) << ": " << response->error;
    EXPECT_EQ(response->statusCode, c.status);
    if (c.body) {
        EXPECT_EQ(response->body, *c.body);
    }
    // Both successful rows end at /hello, which sets X-Test, so the header can be required here.
    // Asking for it as "x-test" and "X-TEST" shows that lookup ignores case.
    if (c.result == HttpResult::Success) {
        EXPECT_TRUE(response->error.empty()) << response->error;
        // An assertion rather than an expectation, since the next line dereferences the pointer.
        ASSERT_NE(response->GetHeader("x-test"), nullptr);
        EXPECT_EQ(*response->GetHeader("X-TEST"), "yes");
    } else {
        EXPECT_FALSE(response->error.empty());
    }
    EXPECT_EQ(response->error.find("sk-very-secret"), std::string::npos) << response->error;
    EXPECT_EQ(client->ActiveCount(), 0u);
    // One more round after completion gives a repeated delivery the chance to show up in the call
    // count.
    client->Poll();
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientOutcome, testing::ValuesIn(kOutcomes),
                         [](const testing::TestParamInfo<OutcomeCase>& info) { return info.param.name; });

// The TCP handshake never completes here, so no HTTP status exists and the expected code is 0. The
// endpoint is declared before the client and therefore outlives it.
TEST(HttpClientConnect, AConnectionNeverAnsweredEndsWithAConnectionErrorAtTheConnectTimeout) {
    testsupport::UnansweredEndpoint silent;
    HttpClient client;
    HttpRequest request;
    request.url = silent.Url();
    // 300 ms against the 5 s deadline leaves wide room for a slow machine.
    request.connectTimeout = std::chrono::milliseconds(300);
    std::optional<HttpResponse> response;
    client.Send(request, [&](const HttpResponse& r) { response = r; });
    // Far below the 10 s default: only the request's own connect timeout ends it this soon.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop ends on the deadline too, so a client that ignores the connect timeout fails the
    // assertion below instead of hanging the test.
    while (!response && std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        client.Wait(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(response.has_value()) << "still connecting after 5 s";
    EXPECT_EQ(response->result, HttpResult::ConnectionError) << response->error;
    EXPECT_EQ(response->statusCode, 0);
    // libcurl words it "Timeout was reached", "Connection timeout after ..." or "... timed out".
    std::string error = response->error;
    // Lowercasing lets "Timeout was reached" match "timeout". The lambda takes unsigned char
    // because std::tolower is undefined for negative char values.
    std::transform(error.begin(), error.end(), error.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const bool timedOut =
        error.find("timeout") != std::string::npos || error.find("timed out") != std::string::npos;
    EXPECT_TRUE(timedOut) << response->error;
}

// The body is a C string, so a row cannot hold a zero byte: the copy into the request would end
// there.
struct MethodCase {
    const char* name;
    HttpMethod method;
    const char* body;
    const char* expectedMethod;
};

// The binary row mixes control bytes with 0xff, which is not valid UTF-8, so any treatment of the
// body as text would change it.
const MethodCase kMethods[] = {
    {"Get", HttpMethod::Get, "", "GET"},
    {"PostWithBody", HttpMethod::Post, "name=korvo&level=3", "POST"},
    {"PostBinaryBody", HttpMethod::Post, "\x01\x02\xff\x7f", "POST"},
    {"PutWithBody", HttpMethod::Put, "{\"slot\":2}", "PUT"},
    {"DeleteWithoutBody", HttpMethod::Delete, "", "DELETE"},
    {"Head", HttpMethod::Head, "", "HEAD"},
};

class HttpClientMethod : public testsupport::WithHttpServer<testing::TestWithParam<MethodCase>> {};

// Checks each method from both ends: what the server recorded, and what its echo brought back to
// the client.
TEST_P(HttpClientMethod, MethodHeadersAndBodyArriveAtTheServer) {
    const MethodCase& c = GetParam();
    HttpRequest request;
    request.method = c.method;
    request.url = server.Url("/echo");
    request.body = c.body;
    // This assignment replaces the whole header list, so the SetHeader call has to follow it or
    // Content-Type would be lost.
    request.headers = {
        {"Authorization", kSecret}, {"X-First", "1"}, {"X-Second", "two words"}, {"X-Empty", ""}};
    request.SetHeader("Content-Type", "application/octet-stream");

    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));
    ASSERT_EQ(response->result, HttpResult::Success) << response->error;

    // The echo route records before it answers, so the entry is present once the response is here.
    // Exactly one entry also shows that the request was not sent twice.
    const auto recorded = server.Recorded();
    ASSERT_EQ(recorded.size(), 1u);
    const auto& seen = recorded.front();
    EXPECT_EQ(seen.method, c.expectedMethod);
    EXPECT_EQ(seen.body, c.body);
    // Returns a marker for a missing header, so the mismatch reads clearly and end() is never
    // dereferenced. The recorded map compares names case-sensitively, so they must be spelled as
    // sent.
    auto header = [&](const char* name) {
        auto it = seen.headers.find(name);
        return it == seen.headers.end() ? std::string("<absent>") : it->second;
    };
    EXPECT_EQ(header("Authorization"), kSecret);
    EXPECT_EQ(header("X-First"), "1");
    EXPECT_EQ(header("X-Second"), "two words");
    EXPECT_EQ(header("Content-Type"), "application/octet-stream");
    // libcurl can add "Expect: 100-continue" to uploads by itself and then hold the body back for
    // the server's go-ahead.
    EXPECT_EQ(seen.headers.count("Expect"), 0u);

    ASSERT_NE(response->GetHeader("X-Echo-Method"), nullptr);
    EXPECT_EQ(*response->GetHeader("X-Echo-Method"), c.expectedMethod);
    // A HEAD response carries no body, so the echo header above is the only proof of the method on
    // the client side. The other rows get method, space and body: "DELETE " with a trailing space
    // for the empty body.
    if (c.method == HttpMethod::Head) {
        EXPECT_EQ(response->body, "");
    } else {
        EXPECT_EQ(response->body, std::string(c.expectedMethod) + " " + c.body);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientMethod, testing::ValuesIn(kMethods),
                         [](const testing::TestParamInfo<MethodCase>& info) { return info.param.name; });

// Reads the request as raw bytes, because the recorded multimap sorts by name and would hide the
// order sent.
TEST(HttpClientWire, HeadersGoOutInTheirOrderWithEmptyValuesKept) {
    testsupport::RawRequestCapture capture;
    HttpClient client;
    HttpRequest request;
    request.url = capture.Url();
    request.headers = {{"X-Zulu", "1"}, {"X-Empty", ""}, {"X-Alpha", "a  b"}};
    request.SetHeader("x-zulu", "2");  // replaces the value in place: same name, same position

    std::optional<HttpResponse> response;
    client.Send(request, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(testsupport::PollUntil(client, [&] { return response.has_value(); }));
    EXPECT_EQ(response->result, HttpResult::Success) << response->error;
    EXPECT_EQ(response->statusCode, 204);

    // Waits for the capture thread to finish, which is why it comes after the request has been
    // sent and answered.
    const std::string head = capture.RequestHead();
    const auto zulu = head.find("\r\nX-Zulu: 2\r\n");
    // libcurl drops a header handed to it as a bare "Name:", so an empty value reaches the wire
    // only if the client asks for it specially.
    const auto empty = head.find("\r\nX-Empty:\r\n");
    // No closing line break in this pattern: the captured head is cut before the blank line, so
    // its last header has none.
    const auto alpha = head.find("\r\nX-Alpha: a  b");
    ASSERT_NE(zulu, std::string::npos) << head;
    ASSERT_NE(empty, std::string::npos) << head;
    ASSERT_NE(alpha, std::string::npos) << head;
    EXPECT_LT(zulu, empty);
    EXPECT_LT(empty, alpha);
    EXPECT_EQ(head.find("X-Zulu: 1"), std::string::npos) << "the old value is gone";
    // The search is case-sensitive, so it proves that replacing the value kept the first spelling
    // of the name.
    EXPECT_EQ(head.find("x-zulu"), std::string::npos) << head;
}

struct InvalidCase {
    const char* name;
    const char* url;  // nullptr: the test server's /echo
    engine::HttpHeader header;
};

// Each row has a single defect. The first three pair a bad header with a working URL, the last
// three a bad URL with a valid header, so the failure can come from nothing else.
const InvalidCase kInvalid[] = {
    {"HeaderValueWithLineBreak", nullptr, {"X-Note", "a\r\nX-Injected: 1"}},
    {"HeaderNameWithSpace", nullptr, {"Bad Name", "v"}},
    {"HeaderNameWithColon", nullptr, {"X-A:B", "v"}},
    {"EmptyUrl", "", {"X-Ok", "v"}},
    {"FileScheme", "file:///etc/hostname", {"X-Ok", "v"}},
    {"MalformedUrl", "http://[::1", {"X-Ok", "v"}},
};

class HttpClientInvalidRequest : public testsupport::WithHttpServer<testing::TestWithParam<InvalidCase>> {};

// Even a request that can never be sent reports through the callback during polling, so callers
// handle one path for all failures.
TEST_P(HttpClientInvalidRequest, FailsThroughPollWithoutReachingTheServer) {
    const InvalidCase& c = GetParam();
    HttpRequest request;
    request.url = c.url ? c.url : server.Url("/echo");
    request.headers = {{"Authorization", kSecret}, c.header};

    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    EXPECT_FALSE(response.has_value()) << "the callback must not run inside Send";
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));

    EXPECT_EQ(response->result, HttpResult::ConnectionError);
    EXPECT_FALSE(response->error.empty());
    EXPECT_EQ(response->error.find("sk-very-secret"), std::string::npos) << response->error;
    // The line-break row carries this word in its header value, so the error may describe the
    // problem but not quote the value.
    EXPECT_EQ(response->error.find("Injected"), std::string::npos) << response->error;
    // The bad-header rows point at the running /echo route, which would have recorded a request
    // that got through.
    EXPECT_TRUE(server.Recorded().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientInvalidRequest, testing::ValuesIn(kInvalid),
                         [](const testing::TestParamInfo<InvalidCase>& info) { return info.param.name; });

using HttpClientCallbacks = testsupport::WithHttpServer<>;

// The counter rises before the throw, so both requests count in whichever order they finish. If
// the exception stopped delivery, the count would stay at 1 and polling would give up.
TEST_F(HttpClientCallbacks, AThrowingCallbackIsLoggedAndTheOtherRequestsStillComplete) {
    testsupport::LogCapture log({"callback failure"});
    HttpRequest request;
    request.url = server.Url("/hello");
    int completed = 0;
    client->Send(request, [&](const HttpResponse&) {
        ++completed;
        throw std::runtime_error("callback failure");
    });
    client->Send(request, [&](const HttpResponse&) { ++completed; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return completed == 2; }));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "callback failure"));
    EXPECT_EQ(client->ActiveCount(), 0u);
}

// Calls Send again on the same client while a callback is being delivered. The inner request
// object dies when that callback returns, long before its transfer ends, whereas the result lives
// in the test's own scope.
TEST_F(HttpClientCallbacks, ACallbackMaySendTheNextRequest) {
    HttpRequest request;
    request.url = server.Url("/echo");
    std::optional<HttpResponse> second;
    client->Send(request, [&](const HttpResponse&) {
        HttpRequest next;
        next.method = HttpMethod::Post;
        next.url = server.Url("/echo");
        next.body = "second";
        client->Send(next, [&](const HttpResponse& r) { second = r; });
    });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return second.has_value(); }));
    EXPECT_EQ(second->body, "POST second");
    // One GET from the outer request and one POST from the callback.
    EXPECT_EQ(server.Recorded().size(), 2u);
}

using HttpClientRedirect = testsupport::WithHttpServer<>;

// With redirects refused, a 302 counts as Success, unlike the 404 and 500 rows above. Status and
// body tell the cases apart: following would have given 200 and "hello world".
TEST_F(HttpClientRedirect, ARequestThatRefusesRedirectsEndsWithTheRedirectItself) {
    HttpRequest request;
    request.url = server.Url("/redirect");
    request.followRedirects = false;
    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));
    EXPECT_EQ(response->result, HttpResult::Success);
    EXPECT_EQ(response->statusCode, 302);
    EXPECT_EQ(response->body, "moved");
    EXPECT_NE(response->GetHeader("Location"), nullptr);
}

}  // namespace
