#pragma once
// co_await SendAsync(client, request, token): the response of one request. The client must be
// polled (the frame loop does it once per frame). A cancelled token stops the transfer and ends
// the await with OperationCanceledException at the scheduler's next pass.
#include <functional>

#include "engine/http/HttpClient.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {

Task<HttpResponse> SendAsync(HttpClient& client, HttpRequest request, CancellationToken token = {});

// Polls the client at once and then once per pass of the Update point until done() holds (tested
// before and after each poll). A cancelled token ends the wait with OperationCanceledException.
Task<void> PollUntil(HttpClient& client, std::function<bool()> done, CancellationToken token = {});

}  // namespace engine
