/*
 * Checks how the HTTP client hands a response body to a download handler in chunks instead of
 * collecting it in the response. Each test sends a request to the test server and polls the client
 * until the completion callback stores the response, then compares it with what the handler
 * recorded. The cases cover whole bodies, a handler that stops the transfer, an error status and a
 * body cut short. The test shares ownership of the handler, so its record can still be read after
 * the request has ended.
 */
#include "engine/http/DownloadHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "HttpTestServer.h"
#include "engine/http/HttpClient.h"
#include "support/LogCapture.h"

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResult;
using testsupport::HttpTestServer;

// Records every call in order; can stop the transfer at a given chunk.
class RecordingHandler : public engine::DownloadHandler {
  public:
    // The two ways a handler can refuse a chunk, by returning false or by throwing, plus the
    // default of accepting them all.
    enum class Stop { Never, ReturnFalse, Throw };

    void OnContentLength(std::uint64_t total) override {
        events.push_back("length");
        length = total;
    }
    // The bytes are copied into received, so nothing refers to the span after the call. The chunk
    // is recorded before the stop check, so a refused chunk is counted too: with stopAtChunk 2,
    // the second call is recorded and then refused.
    bool OnData(std::span<const std::byte> data) override {
        events.push_back("data");
        chunkSizes.push_back(data.size());
        received.append(reinterpret_cast<const char*>(data.data()), data.size());
        if (onData) onData();
        if (chunkSizes.size() == stopAtChunk) {
            if (stop == Stop::Throw) throw std::runtime_error("handler failure");
            if (stop == Stop::ReturnFalse) return false;
        }
        return true;
    }
    void OnComplete(HttpResult result) override {
        events.push_back("complete");
        completed = result;
    }

    Stop stop = Stop::Never;
    // Counted from 1. The default 0 never matches, because at least one chunk has been recorded
    // when the check runs.
    std::size_t stopAtChunk = 0;
    std::function<void()> onData;

    std::vector<std::string> events;
    std::vector<std::size_t> chunkSizes;
    std::string received;
    // Stays empty when no length was reported, which differs from a reported length of 0.
    std::optional<std::uint64_t> length;
    std::optional<HttpResult> completed;
};

struct StreamCase {
    const char* name;
    const char* path;
    // nullopt means OnContentLength must not be called at all. The empty body has 0 here, so there
    // the call is expected with the value 0.
    std::optional<std::uint64_t> announced;
    std::size_t expectedSize;
    // Copied into the request. When it is above 0, no chunk may be larger than this; with 0 the
    // test sets no upper bound.
    std::size_t receiveBufferSize;
};

const StreamCase kStreams[] = {
    {"WithContentLength", "/stream", HttpTestServer::kStreamSize, HttpTestServer::kStreamSize, 0},
    {"ChunkedWithoutLength", "/stream-chunked", std::nullopt, HttpTestServer::kStreamSize, 0},
    {"SmallReceiveBuffer", "/stream", HttpTestServer::kStreamSize, HttpTestServer::kStreamSize, 4096},
    {"LargeReceiveBuffer", "/stream", HttpTestServer::kStreamSize, HttpTestServer::kStreamSize, 256 * 1024},
    {"EmptyBody", "/empty", 0, 0, 0},
};

class DownloadHandlerStream : public testsupport::WithHttpServer<testing::TestWithParam<StreamCase>> {};

TEST_P(DownloadHandlerStream, ReceivesTheWholeBodyInOrderAndNotInTheResponse) {
    const StreamCase& c = GetParam();
    auto handler = std::make_shared<RecordingHandler>();
    HttpRequest request;
    request.url = server.Url(c.path);
    request.downloadHandler = handler;
    request.receiveBufferSize = c.receiveBufferSize;

    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) {
        // Written into the handler's own list so that one comparison also proves the completion
        // callback runs after OnComplete.
        handler->events.push_back("done");
        response = r;
    });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));

    ASSERT_EQ(response->result, HttpResult::Success) << response->error;
    EXPECT_TRUE(response->body.empty());
    EXPECT_EQ(handler->length, c.announced);
    ASSERT_EQ(handler->received.size(), c.expectedSize);
    EXPECT_TRUE(handler->received == HttpTestServer::StreamBody().substr(0, c.expectedSize))
        << "body bytes differ from what the server sent";
    // More than one chunk shows that the body was passed on while it arrived and not collected
    // first.
    if (c.expectedSize > 0) {
        EXPECT_GT(handler->chunkSizes.size(), 1u);
    }
    for (std::size_t size : handler->chunkSizes) {
        EXPECT_GT(size, 0u);
        if (c.receiveBufferSize > 0) {
            EXPECT_LE(size, c.receiveBufferSize);
        }
    }

    // length (when announced) first, then the data, then OnComplete, then the completion callback.
    std::vector<std::string> expected;
    if (c.announced) expected.push_back("length");
    // One "data" for each chunk seen, since the number of chunks depends on how the bytes arrive.
    // The empty body adds none, which leaves "length", "complete", "done".
    expected.insert(expected.end(), handler->chunkSizes.size(), "data");
    expected.push_back("complete");
    expected.push_back("done");
    EXPECT_EQ(handler->events, expected);
    EXPECT_EQ(handler->completed, HttpResult::Success);
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadHandlerStream, testing::ValuesIn(kStreams),
                         [](const testing::TestParamInfo<StreamCase>& info) { return info.param.name; });

class DownloadHandlerStop
    : public testsupport::WithHttpServer<testing::TestWithParam<RecordingHandler::Stop>> {};

TEST_P(DownloadHandlerStop, AHandlerThatRejectsDataEndsTheRequestWithDataProcessingError) {
    testsupport::LogCapture log({"handler failure"});
    auto handler = std::make_shared<RecordingHandler>();
    handler->stop = GetParam();
    // Refusing the second chunk means one chunk has already been accepted, so the transfer stops
    // midway and not at its start.
    handler->stopAtChunk = 2;
    HttpRequest request;
    request.url = server.Url("/stream");
    request.downloadHandler = handler;

    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));

    // Returning false and throwing end the request in the same way; an exception does not escape
    // to the code that polls.
    EXPECT_EQ(response->result, HttpResult::DataProcessingError);
    EXPECT_FALSE(response->error.empty());
    EXPECT_EQ(handler->chunkSizes.size(), 2u) << "no data after the handler said stop";
    EXPECT_EQ(handler->completed, HttpResult::DataProcessingError);
    EXPECT_EQ(handler->events.back(), "complete");
    // Only a thrown exception is logged with its text. Returning false must not produce that
    // entry.
    EXPECT_EQ(log.Contains(engine::LogType::Exception, "handler failure"),
              GetParam() == RecordingHandler::Stop::Throw);
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadHandlerStop,
                         testing::Values(RecordingHandler::Stop::ReturnFalse, RecordingHandler::Stop::Throw),
                         [](const testing::TestParamInfo<RecordingHandler::Stop>& info) {
                             // The two branches give string literals of different lengths, which
                             // both decay to const char* and then become the test name.
                             return info.param == RecordingHandler::Stop::Throw ? "Throws" : "ReturnsFalse";
                         });

using DownloadHandlerErrors = testsupport::WithHttpServer<>;

TEST_F(DownloadHandlerErrors, AnErrorStatusKeepsItsBodyInTheResponseAndOnlyCompletesTheHandler) {
    auto handler = std::make_shared<RecordingHandler>();
    HttpRequest request;
    request.url = server.Url("/missing");
    request.downloadHandler = handler;

    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));

    EXPECT_EQ(response->result, HttpResult::ProtocolError);
    EXPECT_EQ(response->statusCode, 404);
    EXPECT_EQ(response->body, "not here");
    // Neither "length" nor "data" appears: the body of an error status goes to the response, so a
    // handler never mistakes an error page for the file it wanted.
    EXPECT_EQ(handler->events, std::vector<std::string>{"complete"});
    EXPECT_EQ(handler->completed, HttpResult::ProtocolError);
}

TEST_F(DownloadHandlerErrors, ABodyCutShortCompletesTheHandlerWithDataProcessingError) {
    auto handler = std::make_shared<RecordingHandler>();
    HttpRequest request;
    request.url = server.Url("/cut");
    request.downloadHandler = handler;

    std::optional<HttpResponse> response;
    client->Send(request, [&](const HttpResponse& r) { response = r; });
    ASSERT_TRUE(testsupport::PollUntil(*client, [&] { return response.has_value(); }));

    EXPECT_EQ(response->result, HttpResult::DataProcessingError);
    // The announced length and the bytes before the cut have already reached the handler and are
    // not taken back. Only OnComplete tells it that the data is incomplete.
    EXPECT_EQ(handler->length, HttpTestServer::kAnnouncedSize);
    EXPECT_EQ(handler->received, std::string(HttpTestServer::kCutAfter, 'c'));
    EXPECT_EQ(handler->completed, HttpResult::DataProcessingError);
}

}  // namespace
