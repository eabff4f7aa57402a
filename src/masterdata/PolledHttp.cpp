#include "masterdata/PolledHttp.h"

#include <utility>

#include "engine/http/HttpAsync.h"
#include "engine/http/HttpClient.h"

namespace Orvex {

engine::Task<engine::HttpResponse> SendPolledAsync(engine::HttpRequest request,
                                                   engine::CancellationToken token) {
    engine::HttpClient client;
    engine::Task<engine::HttpResponse> response = engine::SendAsync(client, std::move(request), token);
    co_await engine::PollUntil(
        client, [&response] { return response.IsCompleted(); }, token);
    co_return co_await response;
}

}  // namespace Orvex
