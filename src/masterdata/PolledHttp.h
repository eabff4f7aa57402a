#pragma once
// Sends one request on a client of its own and polls that client once per frame (at the Update
// point) until the response is in. Every request ends: the HTTP client always applies its connect
// and stall timeouts. A cancelled token stops the transfer and ends the await with
// OperationCanceledException.
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace Orvex {

engine::Task<engine::HttpResponse> SendPolledAsync(engine::HttpRequest request,
                                                   engine::CancellationToken token = {});

}  // namespace Orvex
