#pragma once
// HTTP client driven from the frame loop. Send() starts a request; Poll(), called once per frame,
// moves every transfer forward without blocking and runs the callbacks: download handlers while
// data arrives, then the completion callback. All of it happens inside Poll on the polling thread,
// never inside Send or Cancel. The client is not thread-safe: use it from one thread.
//
// Every request is bounded: a connect timeout and a stall timeout always apply, so each request
// ends, and its completion callback runs exactly once, unless it is cancelled first or the client
// is destroyed first. In those two cases nothing of the request is called any more.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

namespace engine {

using RequestId = std::uint64_t;

class HttpClient {
  public:
    using CompletionCallback = std::function<void(const HttpResponse&)>;
    static constexpr RequestId kInvalidRequest = 0;

    HttpClient();
    // Cancels every transfer still running, without calling its handler or callback. May be run from
    // inside a completion callback; not from inside a download handler.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues a request; it starts at the next Poll. A request that cannot be made (bad URL or header)
    // still completes through Poll, with ConnectionError. Returns a non-zero id.
    RequestId Send(HttpRequest request, CompletionCallback onDone);

    // Stops a request: from the moment this returns, neither its download handler nor its completion
    // callback is called. Returns false when the id is unknown or its callback already ran (or runs now).
    bool Cancel(RequestId id);

    // Advances all transfers and delivers what finished; requests the callbacks send start in the same
    // Poll. Never blocks. A Poll from inside a callback does nothing.
    void Poll();

    // Blocks for at most maxWait until a transfer has network activity (returns at once when nothing
    // is in flight or a completion is waiting for Poll). The frame loop's idle time (FrameHttpClient),
    // tools and tests without a frame loop.
    void Wait(std::chrono::milliseconds maxWait);

    // Requests sent whose completion callback has not run yet (cancelled ones excluded).
    std::size_t ActiveCount() const;

  private:
    struct Transfer;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
