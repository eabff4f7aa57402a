#pragma once
// An HTTP client that the frame loop drives: while requests are in flight it is polled once per
// frame at the Update point (and once when a request is sent), so callers only send and await.
// Destroying it cancels every request still running without calling anything of it.
#include <cstddef>
#include <memory>

#include "engine/http/HttpClient.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {

class FrameHttpClient {
  public:
    FrameHttpClient();
    ~FrameHttpClient();
    FrameHttpClient(const FrameHttpClient&) = delete;
    FrameHttpClient& operator=(const FrameHttpClient&) = delete;

    // As HttpClient::Send; the callback runs inside a poll of the frame loop.
    RequestId Send(HttpRequest request, HttpClient::CompletionCallback onDone);
    bool Cancel(RequestId id);
    // The response of one request; a cancelled token stops the transfer and ends the await with
    // OperationCanceledException.
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
    std::size_t ActiveCount() const;

  private:
    struct Shared;
    static Task<void> Pump(std::shared_ptr<Shared> shared);
    std::shared_ptr<Shared> shared_;
};

}  // namespace engine
