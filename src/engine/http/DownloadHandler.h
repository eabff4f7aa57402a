#pragma once
// Receives a response body chunk by chunk instead of the response keeping it in memory.
// Every call comes from HttpClient::Poll on the thread that polls. Only bodies of responses below
// 400 reach a handler; an error status keeps its body in HttpResponse::body (up to
// HttpRequest::maxBodyBytes).
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/http/HttpResult.h"

namespace engine {

class DownloadHandler {
  public:
    virtual ~DownloadHandler() = default;

    // Once, before the first OnData (or before OnComplete for an empty body), when the response
    // announces its length in bytes. Not called for a body of unknown length (chunked).
    virtual void OnContentLength(std::uint64_t total) {}
    // The next chunk of the body, in order; never empty. Returning false (or throwing) aborts the
    // transfer, which then ends with DataProcessingError; no further OnData follows.
    virtual bool OnData(std::span<const std::byte> data) = 0;
    // Once when the request ends, whatever its result, just before the completion callback.
    // Not called for a request that was cancelled or whose client was destroyed.
    virtual void OnComplete(HttpResult result) {}
};

}  // namespace engine
