/*
 * Bridges the callback-based client to coroutines: SendAsync completes its await from the
 * request's callback, and PollUntil drives the client itself.
 */
#include "engine/http/HttpAsync.h"

#include "engine/task/CompletionSource.h"
#include "engine/task/Waits.h"

namespace engine {

Task<HttpResponse> SendAsync(HttpClient& client, HttpRequest request, CancellationToken token) {
    // Tested before Send, so a token that is already cancelled starts no transfer.
    token.ThrowIfCancellationRequested();
    CompletionSource<HttpResponse> done;
    RequestId id = client.Send(std::move(request),
                               [done](const HttpResponse& response) mutable { done.TrySetResult(response); });
    // Cancel only stops the transfer; the await itself ends through its own token.
    CancellationRegistration stop(token, [&client, id] { client.Cancel(id); });
    co_return co_await done.Wait(token);
}

Task<void> PollUntil(HttpClient& client, std::function<bool()> done, CancellationToken token) {
    while (!done()) {
        client.Poll();
        // Ends the wait without another frame when this poll's callbacks fulfilled the condition.
        if (done()) break;
        co_await Yield(PlayerLoopTiming::Update, token);
    }
}

}  // namespace engine
