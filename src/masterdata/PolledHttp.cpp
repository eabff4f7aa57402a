#include "masterdata/PolledHttp.h"

#include <utility>

#include "engine/http/HttpAsync.h"
#include "engine/http/HttpClient.h"
#include "engine/task/Waits.h"

namespace Orvex {

engine::Task<engine::HttpResponse> SendPolledAsync(engine::HttpRequest request,
                                                   engine::CancellationToken token) {
    engine::HttpClient client;
    engine::Task<engine::HttpResponse> response = engine::SendAsync(client, std::move(request), token);
    while (!response.IsCompleted()) {
        client.Poll();
        if (response.IsCompleted()) break;
        co_await engine::Yield(engine::PlayerLoopTiming::Update, token);
    }
    co_return co_await response;
}

}  // namespace Orvex
