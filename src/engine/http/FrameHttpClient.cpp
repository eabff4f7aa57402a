/*
 * Ties an HttpClient to the frame loop with a coroutine that polls while requests are active and
 * ends when none are left. Send starts this pump if it is not running, so an idle client needs no
 * polling. The client sits in a block shared with the pump, which lets the pump outlive the owner
 * and notice that the client is gone.
 */
#include "engine/http/FrameHttpClient.h"

#include <chrono>
#include <utility>

#include "engine/task/CompletionSource.h"
#include "engine/task/IdleWait.h"
#include "engine/task/Waits.h"

namespace engine {

struct FrameHttpClient::Shared {
    // Gone once the owner is: the pump then ends without polling again.
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    bool pumping = false;
};

FrameHttpClient::FrameHttpClient() : shared_(std::make_shared<Shared>()) {}

FrameHttpClient::~FrameHttpClient() {
    shared_->client.reset();
}

Task<void> FrameHttpClient::Pump(std::shared_ptr<Shared> shared) {
    // While the pump runs, the frame's idle time waits on the transfers' sockets. The waiter goes
    // with the pump, also when the loop cancels it.
    struct Pumping {
        Shared& shared;
        CallbackId waiter;
        ~Pumping() {
            IdleWait::Remove(waiter);
            shared.pumping = false;
        }
    } pumping{*shared, IdleWait::Add([&shared = *shared](IdleWait::Clock::time_point deadline) {
                  if (!shared.client) return;
                  // The cast drops fractions, so 2.7 ms left becomes a wait of 2 ms; a deadline
                  // already past gives a negative value, which Wait raises to zero.
                  shared.client->Wait(std::chrono::duration_cast<std::chrono::milliseconds>(
                      deadline - IdleWait::Clock::now()));
              })};
    while (shared->client && shared->client->ActiveCount() > 0) {
        shared->client->Poll();
        // A callback run by Poll may have destroyed the owner or the last request may have ended,
        // so both are tested again before waiting a frame.
        if (!shared->client || shared->client->ActiveCount() == 0) break;
        co_await Yield(PlayerLoopTiming::Update);
    }
}

RequestId FrameHttpClient::Send(HttpRequest request, HttpClient::CompletionCallback onDone) {
    const RequestId id = shared_->client->Send(std::move(request), std::move(onDone));
    if (!shared_->pumping) {
        // Set before the pump starts, so a Send made from a callback of its first poll does not
        // start a second pump.
        shared_->pumping = true;
        Pump(shared_).Forget();
    }
    return id;
}

bool FrameHttpClient::Cancel(RequestId id) {
    return shared_->client->Cancel(id);
}

std::size_t FrameHttpClient::ActiveCount() const {
    return shared_->client->ActiveCount();
}

Task<HttpResponse> FrameHttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    CompletionSource<HttpResponse> done;
    const RequestId id = Send(std::move(request),
                              [done](const HttpResponse& response) mutable { done.TrySetResult(response); });
    CancellationRegistration stop(token, [this, id] { Cancel(id); });
    co_return co_await done.Wait(token);
}

}  // namespace engine
