#pragma once
// How an HTTP request ended.
#include <cstdint>
#include <string_view>

namespace engine {

enum class HttpResult : std::uint8_t {
    // A response with a status below 400 (2xx; also a final 1xx/3xx the client did not follow).
    Success,
    // No usable response: refused, name not resolved, TLS failure, connect/stall/total timeout,
    // connection reset, invalid request (bad URL or header, scheme other than http/https).
    ConnectionError,
    // The server answered with an error status (400 and above); the status code is in the response.
    ProtocolError,
    // The body could not be received whole: fewer bytes than the announced Content-Length,
    // a broken content encoding, a download handler that refused the data, or a kept body or
    // response headers beyond the request's bounds.
    DataProcessingError,
};

std::string_view ToString(HttpResult result);

}  // namespace engine
